// Characters per line of a table cell, from the width of a sample text in the cell's font.

/** At least 6 characters; none when the cell or the sample has no width. */
export function charsPerLineFromWidths(cellWidth: number, sampleWidth: number, sampleLength: number): number | null {
  if (!(cellWidth > 0) || !(sampleWidth > 0) || sampleLength <= 0) return null;
  const average = sampleWidth / sampleLength;
  return Math.max(6, Math.floor((cellWidth - 10) / average));
}

/** Measures with a hidden, unwrapped span in the cell's font, removed afterwards. */
export function measureCharsPerLine(cell: HTMLElement, sampleText: string): number | null {
  const doc = cell.ownerDocument;
  const style = doc.defaultView?.getComputedStyle(cell);
  const span = doc.createElement("span");
  span.textContent = sampleText;
  span.style.position = "absolute";
  span.style.visibility = "hidden";
  span.style.whiteSpace = "nowrap";
  span.style.left = "-10000px";
  span.style.top = "0";
  if (style) {
    span.style.fontFamily = style.fontFamily;
    span.style.fontSize = style.fontSize;
    span.style.fontWeight = style.fontWeight;
    span.style.fontStyle = style.fontStyle;
  }
  doc.body.appendChild(span);
  try {
    return charsPerLineFromWidths(cell.getBoundingClientRect().width, span.getBoundingClientRect().width, [...sampleText].length);
  } finally {
    span.remove();
  }
}
