// Names proposed to the save dialog and written into archives. A document number such as
// "1403/12" must not turn into a folder, and no character a file system refuses may pass.

const UNSAFE = /[\\/:*?"<>|\u0000-\u001f\u007f]/g;

/** The stem with every path separator, reserved character and control character made "_". */
export function cleanFileName(stem: string): string {
  return stem.replace(UNSAFE, "_");
}
