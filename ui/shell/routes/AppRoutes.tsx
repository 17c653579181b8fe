// The router table, built from the routes of every subsystem folder. Each page's script is
// loaded when its route is first opened; a route whose screen is not built yet shows the
// not-found page (inside the frame below "/dashboard").
import { type ComponentType, lazy, Suspense } from "react";
import { Outlet, Route, Routes } from "react-router";
import { DashboardLayout } from "../layout/DashboardLayout";
import { NotFoundPage } from "../pages/NotFoundPage";
import { AppLoadingScreen } from "../start/AppLoadingScreen";
import { ALL_ROUTES } from "./allRoutes";
import { ExportedPathAlias } from "./ExportedPathAlias";
import { PageFallback } from "./PageFallback";
import type { PageLoader } from "./routeTypes";
import { routerTable } from "./routerTable";

const table = routerTable(ALL_ROUTES);

// One lazy component per route, made once: a component made during render would load again.
const pageOf = (page: PageLoader | null): ComponentType | null => (page ? lazy(page) : null);

const HOME = pageOf(table.home);
const FRAMED = table.framed.map(({ path, page }) => ({ path, Page: pageOf(page) }));
const STANDALONE = table.standalone.map(({ path, page }) => ({ path, Page: pageOf(page) }));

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
    <Routes>
      {STANDALONE.map(({ path, Page }) => (
        <Route
          key={path}
          path={path}
          element={
            Page ? (
              <Suspense fallback={<AppLoadingScreen />}>
                <Page />
              </Suspense>
            ) : (
              <NotFoundPage />
            )
          }
        />
      ))}
      <Route path="/dashboard" element={<DashboardFrame />}>
        <Route index element={HOME ? <HOME /> : <NotFoundPage framed />} />
        {FRAMED.map(({ path, Page }) => (
          <Route key={path} path={path} element={Page ? <Page /> : <NotFoundPage framed />} />
        ))}
        <Route path="*" element={<ExportedPathAlias framed />} />
      </Route>
      <Route path="*" element={<ExportedPathAlias />} />
    </Routes>
  );
}
