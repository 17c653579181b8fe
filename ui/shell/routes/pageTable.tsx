// The page component of each dashboard route (the paths of ui/routes.mjs below
// "/dashboard/"). A route without an entry shows the not-found page inside the frame.
import type { ComponentType } from "react";
import { NewInvoicePage } from "../../sales/NewInvoicePage";
import { ThemesPage } from "../pages/ThemesPage";

export const DASHBOARD_PAGE_COMPONENTS: Readonly<Record<string, ComponentType>> = Object.freeze({
  themes: ThemesPage,
  invoice: NewInvoicePage,
});

/** The page of "/dashboard" itself (the home page), once it exists. */
export const DASHBOARD_HOME: ComponentType | null = null;

/** Pages outside the frame, by path without the leading "/". */
export const STANDALONE_PAGE_COMPONENTS: Readonly<Record<string, ComponentType>> = Object.freeze({});
