// Stored image paths: "uploads/<name>", relative to the application folder. Nothing here
// reads or deletes a path outside that one folder.

export const UPLOADS_FOLDER = "uploads";

/** True for "uploads/" followed by one plain file name: no further folder, no "." or "..",
 * no drive, no control character. */
export function isUploadPath(path: unknown): path is string {
  if (typeof path !== "string" || !path.startsWith(`${UPLOADS_FOLDER}/`)) return false;
  const name = path.slice(UPLOADS_FOLDER.length + 1);
  return name !== "" && name !== "." && name !== ".." && !/[\\/:\u0000-\u001f]/.test(name);
}

export function uploadPath(storedName: string): string {
  return `${UPLOADS_FOLDER}/${storedName}`;
}

/** The path itself when it is a stored image path; otherwise throws. */
export function checkedUploadPath(path: unknown): string {
  if (!isUploadPath(path)) throw new Error(`not a stored image path: ${JSON.stringify(path)}`);
  return path;
}
