// Marks cells of a written workbook with the quote-prefix style: the cell is text that the
// user typed with a leading apostrophe, shown without the apostrophe and never read as a
// formula. The workbook writer has no such style, so the written parts are amended: each style
// a marked cell uses gets a copy carrying quotePrefix="1", and the cell points to the copy.
import { strFromU8, strToU8, unzipSync, zipSync } from "fflate";

const SHEET_PART = "xl/worksheets/sheet1.xml";
const STYLES_PART = "xl/styles.xml";

/** The cell reference of a zero-based row and column ("A1" for 0, 0). */
export function cellReference(row: number, column: number): string {
  let name = "";
  for (let n = column + 1; n > 0; n = Math.floor((n - 1) / 26)) name = String.fromCharCode(65 + ((n - 1) % 26)) + name;
  return `${name}${row + 1}`;
}

/** The cell formats (`xf`) of the styles part's `cellXfs` list, each as written. */
function cellFormats(styles: string): { start: number; end: number; formats: string[] } {
  const open = /<cellXfs\b[^>]*>/.exec(styles);
  const end = styles.indexOf("</cellXfs>");
  if (!open || end < 0) throw new Error("the workbook has no cell formats");
  const start = open.index + open[0].length;
  const formats = styles.slice(start, end).match(/<xf\b[^>]*?(?:\/>|>[\s\S]*?<\/xf>)/g) ?? [];
  return { start, end, formats };
}

function withQuotePrefix(format: string): string {
  return format.replace(/^<xf\b/, '<xf quotePrefix="1"');
}

/** The workbook's bytes with the given cells ("B2", …) in the quote-prefix style. */
export function markQuotePrefixCells(workbook: Uint8Array, references: ReadonlySet<string>): Uint8Array {
  if (references.size === 0) return workbook;
  const parts = unzipSync(workbook);
  const sheetBytes = parts[SHEET_PART];
  const stylesBytes = parts[STYLES_PART];
  if (!sheetBytes || !stylesBytes) throw new Error("the workbook has no sheet or styles part");
  const styles = strFromU8(stylesBytes);
  const { start, end, formats } = cellFormats(styles);
  const copies = new Map<number, number>();
  const added: string[] = [];
  const copyOf = (style: number): number => {
    let copy = copies.get(style);
    if (copy === undefined) {
      const format = formats[style] ?? formats[0];
      if (format === undefined) throw new Error("the workbook has no cell formats");
      copy = formats.length + added.length;
      added.push(withQuotePrefix(format));
      copies.set(style, copy);
    }
    return copy;
  };
  const sheet = strFromU8(sheetBytes).replace(/<c r="([A-Z]+\d+)"([^>]*?)(\/?)>/g, (whole, ref: string, attrs: string, close: string) => {
    if (!references.has(ref)) return whole;
    const style = /\ss="(\d+)"/.exec(attrs);
    const copy = copyOf(style ? Number(style[1]) : 0);
    const rest = style ? attrs.replace(/\ss="\d+"/, ` s="${copy}"`) : `${attrs} s="${copy}"`;
    return `<c r="${ref}"${rest}${close}>`;
  });
  const list = formats.concat(added);
  const head = styles.slice(0, start).replace(/(<cellXfs\b[^>]*?count=")\d+(")/, `$1${list.length}$2`);
  parts[STYLES_PART] = strToU8(head + list.join("") + styles.slice(end));
  parts[SHEET_PART] = strToU8(sheet);
  return zipSync(parts, { level: 6 });
}
