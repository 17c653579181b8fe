// Uploaded images: the unique stored names, the copy into "uploads", previews, and the
// addresses under which the print pages show them.
export { useFileUpload, type FileUpload } from "./useFileUpload";
export {
  chooseFiles,
  createPreviewFromChosenPath,
  createPreviewFromPath,
  deleteUploadedFile,
  readUploadedFile,
  uploadedImageSrc,
  uploadImage,
  type OpenFileDialogOptions,
  type UploadResult,
  type UploadSource,
} from "./uploadFiles";
export { storedFileName, safeStem, splitFileName, randomSuffix } from "./storedName";
export { isUploadPath, UPLOADS_FOLDER } from "./uploadPaths";
export {
  DEFAULT_IMAGE_FILTERS,
  imageMediaType,
  UPLOAD_IMAGE_EXTENSIONS,
  type DialogFilter,
} from "./imageTypes";
