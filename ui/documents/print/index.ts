// Page boxes and document export: what the print pages import.
export {
  getPageSizeCss,
  getThermalContentWidthMm,
  isSheetPaper,
  isThermalPaperSize,
  PAGE_BOX_MM,
  type BoxSizeMm,
  type PageBoxPaper,
  type PaperSize,
  type SheetPaper,
} from "./paperSizes";
export { PageBox, PageColumn, pageBoxSize, type PageBoxProps } from "./PageBox";
export {
  canvasToPngBytes,
  collectPageBoxes,
  findOverflowingBoxes,
  renderBoxToCanvas,
  type OverflowingBox,
} from "./capture";
export { documentPrintCss, sheetPrintCss } from "./printStyles";
export { useDownloadAndPrint, type DownloadAndPrint, type DownloadAndPrintOptions } from "./useDownloadAndPrint";
export { useSheetExport, type SheetExport, type SheetExportOptions } from "./useSheetExport";
