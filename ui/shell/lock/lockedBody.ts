// The page body says whether the application is locked, for styles and for the tests.
export const LOCKED_BODY_ATTRIBUTE = "data-app-locked";

export function markBodyLocked(locked: boolean): void {
  if (typeof document === "undefined") return;
  if (locked) document.body.setAttribute(LOCKED_BODY_ATTRIBUTE, "true");
  else document.body.removeAttribute(LOCKED_BODY_ATTRIBUTE);
}
