// The export script's entry: the HTML pages of the program's routes.
import { ALL_ROUTES } from "./allRoutes";
import { exportedPages } from "./exportPages";

export const EXPORTED_PAGES = exportedPages(ALL_ROUTES);
