// Every route of the program: the routes.ts of each folder under ui/ is picked up at build
// time, so a new screen is declared only in its own folder.
import { collectRoutes } from "./collectRoutes";
import type { RouteModule } from "./routeTypes";

export const ALL_ROUTES = collectRoutes(import.meta.glob<RouteModule>("../../*/routes.ts", { eager: true }));
