// One printed page: a box of the paper's exact size in millimetres. Rolls have no height: the
// receipt is as long as its content.
import type { CSSProperties, ReactNode } from "react";
import { getThermalContentWidthMm, isSheetPaper, PAGE_BOX_MM, type PageBoxPaper } from "./paperSizes";
import "./pageBox.css";

export interface PageBoxProps {
  paper: PageBoxPaper;
  /** The page's number from 0, or a name such as "installment-1". */
  index: number | string;
  /** Marks the box as a page of the measured pagination. */
  layout?: boolean;
  className?: string;
  style?: CSSProperties;
  children?: ReactNode;
}

export function pageBoxSize(paper: PageBoxPaper): CSSProperties {
  const roll = getThermalContentWidthMm(paper);
  if (roll !== null) return { width: `${roll}mm` };
  const size = isSheetPaper(paper) ? PAGE_BOX_MM[paper] : PAGE_BOX_MM.A4;
  return { width: `${size.widthMm}mm`, height: `${size.heightMm}mm` };
}

export function PageBox({ paper, index, layout, className, style, children }: PageBoxProps) {
  return (
    <div
      className={className ? `page-box ${className}` : "page-box"}
      data-page-index={String(index)}
      data-paper={paper}
      data-layout={layout ? "page" : undefined}
      dir="rtl"
      style={{ ...pageBoxSize(paper), ...style }}
    >
      {children}
    </div>
  );
}

/** The screen column of page boxes: centred, 2 rem apart; no gap in print. */
export function PageColumn({ className, children }: { className?: string; children?: ReactNode }) {
  return <div className={className ? `page-column ${className}` : "page-column"}>{children}</div>;
}
