// The window opens "index.html", and an exported page can be asked for by its file name
// ("/dashboard/themes.html"): such an address is the route without ".html" ("/index" is "/").
// Any other address the program does not know goes to the start page, which decides where
// the user belongs.
import { Navigate, useLocation } from "react-router";

export function routeOfExportedPath(pathname: string): string | null {
  if (!pathname.endsWith(".html")) return null;
  const route = pathname.slice(0, -".html".length).replace(/(^|\/)index$/, "");
  return route === "" ? "/" : route;
}

export function ExportedPathAlias() {
  const { pathname, search, hash } = useLocation();
  const route = routeOfExportedPath(pathname);
  if (route !== null) return <Navigate to={route + search + hash} replace />;
  return <Navigate to="/" replace />;
}
