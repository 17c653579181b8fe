// The router table, built from the routes of every subsystem folder. Each page's script is
// loaded when its route is first opened (a start at "/" asks for the start page's and the home
// page's at once); a route whose screen is not built yet shows the not-found page (inside the
// frame below "/dashboard"), and an address no route knows goes to the start page.
import { Suspense } from "react";
import { Outlet, Route, Routes } from "react-router";
import { DashboardLayout } from "../layout/DashboardLayout";
import { NotFoundPage } from "../pages/NotFoundPage";
import { askForcedUpdateAhead } from "../update/forcedUpdate";
import { AppLoadingScreen } from "../start/AppLoadingScreen";
import { ALL_ROUTES } from "./allRoutes";
import { ExportedPathAlias } from "./ExportedPathAlias";
import { PageFallback } from "./PageFallback";
import { type LazyPage, lazyPage, RoutePage } from "./lazyPage";
import type { PageLoader } from "./routeTypes";
import { routerTable } from "./routerTable";
import { ScrollOnNavigate } from "./ScrollOnNavigate";
import { isStartAddress, preloadPages, START_PATH } from "./startPreload";

const table = routerTable(ALL_ROUTES);

// One page per route, made once: a page made during render would load again.
const pageOf = (page: PageLoader | null): LazyPage | null => (page ? lazyPage(page) : null);

const HOME = pageOf(table.home);
const FRAMED = table.framed.map(({ path, page }) => ({ path, page: pageOf(page) }));
const STANDALONE = table.standalone.map(({ path, page }) => ({ path, page: pageOf(page) }));

// A start at the start page: its script, the home page's and the update rule's questions are
// asked for at once, while the settings, the lock and the book are read.
if (isStartAddress(window.location.pathname)) {
  preloadPages([STANDALONE.find(({ path }) => path === START_PATH)?.page, HOME]);
  askForcedUpdateAhead();
}

function DashboardFrame() {
  return (
    <DashboardLayout>
      <Suspense fallback={<PageFallback />}>
        <Outlet />
      </Suspense>
    </DashboardLayout>
  );
}

export function AppRoutes() {
  return (
    <>
      <ScrollOnNavigate />
      <Routes>
        {STANDALONE.map(({ path, page }) => (
          <Route
            key={path}
            path={path}
            element={
              page ? (
                <Suspense fallback={<AppLoadingScreen overPage={false} />}>
                  <RoutePage page={page} />
                </Suspense>
              ) : (
                <NotFoundPage />
              )
            }
          />
        ))}
        <Route path="/dashboard" element={<DashboardFrame />}>
          <Route index element={HOME ? <RoutePage page={HOME} /> : <NotFoundPage framed />} />
          {FRAMED.map(({ path, page }) => (
            <Route key={path} path={path} element={page ? <RoutePage page={page} /> : <NotFoundPage framed />} />
          ))}
          <Route path="*" element={<ExportedPathAlias />} />
        </Route>
        <Route path="*" element={<ExportedPathAlias />} />
      </Routes>
    </>
  );
}
