// A route's page made from its loader. A page whose script is already in (asked for ahead, see
// startPreload.ts) is drawn at once: a lazy component would still suspend on its first render,
// and React then holds the boundary's content back for a while after showing its fallback.
import { type ComponentType, type LazyExoticComponent, lazy, useState } from "react";
import type { PageLoader } from "./routeTypes";

export interface LazyPage {
  /** Tells the pages apart where one route's element takes the place of another's. */
  readonly id: number;
  /** Asks for the page's script; the same load serves the route when it is rendered. */
  load(): Promise<unknown>;
  /** The page's component once its script is in. */
  loaded(): ComponentType | null;
  Lazy: LazyExoticComponent<ComponentType>;
}

let pages = 0;

export function lazyPage(loader: PageLoader): LazyPage {
  let component: ComponentType | null = null;
  let loading: Promise<{ default: ComponentType }> | null = null;
  const load = () => {
    loading ??= loader().then(
      (module) => {
        component = module.default;
        return module;
      },
      (error: unknown) => {
        // A later render asks again.
        loading = null;
        throw error;
      },
    );
    return loading;
  };
  pages += 1;
  return { id: pages, load, loaded: () => component, Lazy: lazy(load) };
}

function ChosenPage({ page }: { page: LazyPage }) {
  // Chosen once per mount, so that a page never changes component under its own state.
  const [Loaded] = useState<ComponentType | null>(() => page.loaded());
  return Loaded ? <Loaded /> : <page.Lazy />;
}

/** The page, inside a Suspense boundary of the caller's. Another route's page in the same
 * place is a new mount, as a different component would be. */
export function RoutePage({ page }: { page: LazyPage }) {
  return <ChosenPage key={page.id} page={page} />;
}
