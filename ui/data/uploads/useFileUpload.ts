// The upload operations with their state, for a screen: choose images, copy them into
// "uploads", and preview stored ones. Previews are released when the screen goes away.
import { useCallback, useEffect, useMemo, useRef, useState } from "react";
import {
  chooseFiles,
  createPreviewFromPath,
  dataAddressOf,
  IMAGES_ONLY_MESSAGE,
  NOT_AN_IMAGE_MESSAGE,
  NOT_CHOSEN_MESSAGE,
  uploadImage,
  type OpenFileDialogOptions,
  type UploadResult,
  type UploadSource,
} from "./uploadFiles";

export interface FileUpload {
  isUploading: boolean;
  uploadError: string | null;
  openFileDialog(options?: OpenFileDialogOptions): Promise<string[]>;
  uploadFile(source: UploadSource | null | undefined): Promise<UploadResult | null>;
  uploadMultipleFiles(sources: readonly UploadSource[]): Promise<UploadResult[]>;
  getFilePreview(file: unknown): Promise<string>;
  getFilePreviewFromPath(path: string | null | undefined): Promise<string | null>;
  revokePreview(address: string): void;
  revokeAllPreviews(): void;
  clearError(): void;
  /** Why the last upload was refused, when it was one of the refusals the user can act on (not
   * an image, not chosen in the dialog); null otherwise. */
  lastRefusal(): string | null;
}

const REFUSALS: ReadonlySet<string> = new Set([IMAGES_ONLY_MESSAGE, NOT_AN_IMAGE_MESSAGE, NOT_CHOSEN_MESSAGE]);

const messageOf = (err: unknown): string => (err instanceof Error ? err.message : String(err));

export function useFileUpload(): FileUpload {
  // Uploads may overlap; the flag stays up until the last one ends.
  const running = useRef(0);
  const refusal = useRef<string | null>(null);
  const [isUploading, setIsUploading] = useState(false);
  const [uploadError, setUploadError] = useState<string | null>(null);
  const previews = useRef(new Set<string>());

  const revokePreview = useCallback((address: string) => {
    if (address.startsWith("blob:")) URL.revokeObjectURL(address);
    previews.current.delete(address);
  }, []);

  const revokeAllPreviews = useCallback(() => {
    for (const address of [...previews.current]) revokePreview(address);
  }, [revokePreview]);

  useEffect(() => revokeAllPreviews, [revokeAllPreviews]);

  const openFileDialog = useCallback(async (options?: OpenFileDialogOptions) => {
    try {
      return await chooseFiles(options);
    } catch (err) {
      console.error("Error opening file dialog:", err);
      setUploadError("خطا در باز کردن انتخابگر فایل");
      return [];
    }
  }, []);

  const uploadFile = useCallback(async (source: UploadSource | null | undefined) => {
    if (!source) {
      setUploadError("فایلی انتخاب نشده است");
      return null;
    }
    running.current += 1;
    setIsUploading(true);
    setUploadError(null);
    refusal.current = null;
    try {
      return await uploadImage(source);
    } catch (err) {
      console.error("Error uploading file:", err);
      refusal.current = REFUSALS.has(messageOf(err)) ? messageOf(err) : null;
      setUploadError(`خطا در آپلود فایل: ${messageOf(err)}`);
      return null;
    } finally {
      running.current -= 1;
      if (running.current === 0) setIsUploading(false);
    }
  }, []);

  const uploadMultipleFiles = useCallback(
    async (sources: readonly UploadSource[]) => {
      const results: UploadResult[] = [];
      for (const source of sources) {
        const result = await uploadFile(source);
        if (result) results.push(result);
      }
      return results;
    },
    [uploadFile],
  );

  const getFilePreview = useCallback((file: unknown) => dataAddressOf(file), []);

  const getFilePreviewFromPath = useCallback(async (path: string | null | undefined) => {
    if (!path) return null;
    try {
      const address = await createPreviewFromPath(path);
      previews.current.add(address);
      return address;
    } catch (err) {
      console.error("Error creating preview from path:", err);
      return null;
    }
  }, []);

  const clearError = useCallback(() => setUploadError(null), []);
  const lastRefusal = useCallback(() => refusal.current, []);

  return useMemo(
    () => ({
      isUploading,
      uploadError,
      openFileDialog,
      uploadFile,
      uploadMultipleFiles,
      getFilePreview,
      getFilePreviewFromPath,
      revokePreview,
      revokeAllPreviews,
      clearError,
      lastRefusal,
    }),
    [
      isUploading,
      uploadError,
      openFileDialog,
      uploadFile,
      uploadMultipleFiles,
      getFilePreview,
      getFilePreviewFromPath,
      revokePreview,
      revokeAllPreviews,
      clearError,
      lastRefusal,
    ],
  );
}
