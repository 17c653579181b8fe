// The measured pagination: plan, estimates and the two forms' hooks.
export * from "./blocks";
export * from "./charsPerLine";
export * from "./correction";
export * from "./estimates";
export * from "./fallbackDimensions";
export * from "./measurePage";
export * from "./pageConfigs";
export * from "./plan";
export * from "./types";
export { MeasuredColumn, MeasuringOverlay, MEASURING_TEXT } from "./MeasuringOverlay";
export { usePagedLayout, type PagedLayout, type PagedLayoutOptions } from "./usePagedLayout";
export { useReportLayout, type ReportLayout, type ReportLayoutConfig, type ReportLayoutOptions, type ReportRow } from "./useReportLayout";
export { fontsLoaded, PRINT_FONT_FAMILY, useFontsReady } from "./useFontsReady";
