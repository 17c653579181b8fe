// Files the user saves: the proposed names and the save through the native dialog.
export { cleanFileName } from "./fileName";
export { cleanProposedName, type SaveBytesRequest, type SaveBytesResult, type SaveFilter, saveBytesWithDialog } from "./saveWithDialog";
