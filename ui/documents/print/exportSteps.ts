// The steps every print and export shares: waiting until the boxes are laid out, collecting
// and checking them, saving the file and telling the user.
import { toast } from "sonner";
import { type SaveBytesRequest, saveBytesWithDialog } from "../../data/files/saveWithDialog";
import { collectPageBoxes, findOverflowingBoxes, waitForContent } from "./capture";
import { PRINT_TEXTS } from "./texts";

export const sleep = (ms: number) => new Promise<void>((resolve) => setTimeout(resolve, ms));

/** A refusal the user is told as it stands, without the failure prefix of the export. */
export class ExportRefusal extends Error {}

/** The boxes of the content once fonts and images are in, refused when any overflows. */
export async function readyBoxes(root: HTMLElement | null, noneMessage: string): Promise<HTMLElement[]> {
  const boxes = collectPageBoxes(root);
  if (boxes.length === 0) throw new Error(noneMessage);
  await waitForContent(boxes);
  const overflowing = findOverflowingBoxes(boxes);
  if (overflowing.length > 0) throw new ExportRefusal(PRINT_TEXTS.overflow(overflowing[0].pageNumber));
  return boxes;
}

/** Before a print: fonts and images in, and no box overflowing. A page without boxes prints
 * as it stands. */
export async function checkBeforePrint(root: HTMLElement): Promise<void> {
  const boxes = collectPageBoxes(root);
  if (boxes.length === 0) return;
  await waitForContent(boxes);
  const overflowing = findOverflowingBoxes(boxes);
  if (overflowing.length > 0) throw new ExportRefusal(PRINT_TEXTS.overflow(overflowing[0].pageNumber));
}

/** Asks for the file and writes it; a cancelled dialog says nothing. */
export async function saveAndTell(request: SaveBytesRequest, savedMessage: string): Promise<void> {
  const result = await saveBytesWithDialog(request);
  if (result.status === "saved") toast.success(savedMessage);
}

export function messageOf(err: unknown): string {
  if (err instanceof Error) return err.message;
  return typeof err === "string" ? err : String(err);
}

/** Tells the user what went wrong: a refusal as it stands, any other failure after its prefix. */
export function reportFailure(err: unknown, prefix: string): void {
  if (err instanceof ExportRefusal) {
    toast.error(err.message);
    return;
  }
  console.error(err);
  toast.error(`${prefix}${messageOf(err)}`);
}

/** Shows "<n> از <N>", n the page being drawn, while a document of several pages is drawn. */
export function progressToast(total: number): { update: (done: number) => void; end: () => void } {
  if (total < 2) return { update: () => {}, end: () => {} };
  const id = toast.loading(PRINT_TEXTS.progress(1, total));
  return {
    update: (done) => {
      if (done < total) toast.loading(PRINT_TEXTS.progress(done + 1, total), { id });
    },
    end: () => {
      toast.dismiss(id);
    },
  };
}
