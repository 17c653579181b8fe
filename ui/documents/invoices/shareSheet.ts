// Handing the text to the system's share sheet, where there is one.
export type ShareResult = "shared" | "cancelled" | "unavailable" | "failed";

export async function shareWithSystem(title: string, text: string): Promise<ShareResult> {
  if (typeof navigator === "undefined" || typeof navigator.share !== "function") return "unavailable";
  try {
    await navigator.share({ title, text });
    return "shared";
  } catch (error) {
    // The user closed the sheet: nothing to say.
    if (error instanceof DOMException && error.name === "AbortError") return "cancelled";
    return "failed";
  }
}
