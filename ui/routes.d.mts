export declare const DASHBOARD_PAGES: readonly string[];
export declare const ROUTE_PAGES: readonly string[];
