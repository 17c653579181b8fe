// The router table: every exported HTML page of ui/routes.mjs has a route.
import { Outlet, Route, Routes } from "react-router";
import { DASHBOARD_PAGES } from "../../routes.mjs";
import { DashboardLayout } from "../layout/DashboardLayout";
import { NotFoundPage } from "../pages/NotFoundPage";
import { StartPage } from "../start/StartPage";
import { ExportedPathAlias } from "./ExportedPathAlias";
import { DASHBOARD_HOME, DASHBOARD_PAGE_COMPONENTS, STANDALONE_PAGE_COMPONENTS } from "./pageTable";

/** The standalone routes besides "/" (the first-run wizard and the forced-update page). */
export const STANDALONE_ROUTES = ["onboarding", "update-required"] as const;

function DashboardFrame() {
  return (
    <DashboardLayout>
      <Outlet />
    </DashboardLayout>
  );
}

export function AppRoutes() {
  const Home = DASHBOARD_HOME;
  return (
    <Routes>
      <Route path="/" element={<StartPage />} />
      {STANDALONE_ROUTES.map((path) => {
        const Page = STANDALONE_PAGE_COMPONENTS[path];
        return <Route key={path} path={`/${path}`} element={Page ? <Page /> : <NotFoundPage />} />;
      })}
      <Route path="/dashboard" element={<DashboardFrame />}>
        <Route index element={Home ? <Home /> : <NotFoundPage framed />} />
        {DASHBOARD_PAGES.map((path) => {
          const Page = DASHBOARD_PAGE_COMPONENTS[path];
          return <Route key={path} path={path} element={Page ? <Page /> : <NotFoundPage framed />} />;
        })}
        <Route path="*" element={<ExportedPathAlias framed />} />
      </Route>
      <Route path="*" element={<ExportedPathAlias />} />
    </Routes>
  );
}
