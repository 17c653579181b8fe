// Hands the page boxes to the web view's print dialog: the print styles and the document title
// hold until the print has ended, and only the content element prints.
import { requestPrintSheet, printSheetOf } from "./printSetup";
import { PRINT_ONLY_ROOT_CSS } from "./printStyles";

const STYLE_ID = "vorna-print-style";

interface PrintMarks {
  style: HTMLStyleElement;
  marked: Element[];
  root: Element;
  title: string;
}

function markPath(root: Element): Element[] {
  const marked: Element[] = [];
  for (let el = root.parentElement; el; el = el.parentElement) {
    el.setAttribute("data-print-path", "");
    marked.push(el);
  }
  root.setAttribute("data-print-root", "");
  return marked;
}

function clear(marks: PrintMarks): void {
  marks.style.remove();
  for (const el of marks.marked) el.removeAttribute("data-print-path");
  marks.root.removeAttribute("data-print-root");
  document.title = marks.title;
}

/** Opens the print dialog for the element with the given page style, sheet and title. The
 * marks are taken away when the print ends (a later print replaces them if the web view never
 * says so). */
export async function printElement(root: HTMLElement, pageCss: string, pageSizeCss: string, title: string): Promise<void> {
  const roll = root.querySelector<HTMLElement>("[data-page-index]");
  await requestPrintSheet(printSheetOf(pageSizeCss, roll?.offsetHeight));
  document.getElementById(STYLE_ID)?.dispatchEvent(new Event("vorna-print-replaced"));
  const style = document.createElement("style");
  style.id = STYLE_ID;
  style.textContent = `${pageCss}\n${PRINT_ONLY_ROOT_CSS}`;
  document.head.appendChild(style);
  const marks: PrintMarks = { style, marked: markPath(root), root, title: document.title };
  const done = () => {
    window.removeEventListener("afterprint", done);
    clear(marks);
  };
  style.addEventListener("vorna-print-replaced", done, { once: true });
  window.addEventListener("afterprint", done);
  document.title = title;
  window.print();
}
