// Saving the built files under the names and dialog titles of the export.
import type { ImageFiles } from "./exportFiles";
import { saveAndTell } from "./exportSteps";
import { FILE_FILTERS, PRINT_TEXTS } from "./texts";

export function savePdf(bytes: Uint8Array, stem: string, title: string): Promise<void> {
  return saveAndTell({ title, defaultName: `${stem}.pdf`, filters: [FILE_FILTERS.pdf], bytes }, PRINT_TEXTS.pdfSaved);
}

/** One page as "<stem>.png", several as "<stem>-images.zip". */
export function saveImages(files: ImageFiles, stem: string, label: string): Promise<void> {
  if (files.kind === "png") {
    return saveAndTell(
      { title: PRINT_TEXTS.pngTitle(label), defaultName: `${stem}.png`, filters: [FILE_FILTERS.png], bytes: files.bytes },
      PRINT_TEXTS.pngSaved,
    );
  }
  return saveAndTell(
    { title: PRINT_TEXTS.zipTitle(label), defaultName: `${stem}-images.zip`, filters: [FILE_FILTERS.zip], bytes: files.bytes },
    PRINT_TEXTS.zipSaved,
  );
}
