// Runs in Node with a document of its own: the host starter needs Node's URL, which the jsdom
// environment of Vitest replaces.
import { resolveObjectURL } from "node:buffer";
import { existsSync } from "node:fs";
import { createRequire } from "node:module";
import { join } from "node:path";
import { describe, expect, it, vi } from "vitest";
import { useHost } from "../testing/hostFixture";
import { useFileUpload } from ".";
import { pickableFiles, PNG_BYTES } from "../testing/uploadFixture";

// jsdom ships no type declarations of its own.
const { JSDOM } = createRequire(import.meta.url)("jsdom") as {
  JSDOM: new (html: string, options: { url: string }) => { window: Window & typeof globalThis };
};
const dom = new JSDOM("<!doctype html><html><body></body></html>", { url: "http://localhost/" });
for (const key of ["window", "document", "navigator", "HTMLElement", "Element", "Node", "MutationObserver", "getComputedStyle"]) {
  const value: unknown = key === "window" ? dom.window : (dom.window as unknown as Record<string, unknown>)[key];
  Object.defineProperty(globalThis, key, { value, configurable: true, writable: true });
}
Object.assign(globalThis, { IS_REACT_ACT_ENVIRONMENT: true });
const { act, renderHook } = await import("@testing-library/react");

const { paths: files } = pickableFiles({ "logo.png": PNG_BYTES, "notes.txt": "not an image" });
const fixture = useHost({
  args: ["--dialog-answer", "cancel", "--dialog-answer", files["logo.png"]!, "--dialog-answer", files["notes.txt"]!],
});

describe("useFileUpload", () => {
  it("answers an empty list and sets no error when the dialog is cancelled", async () => {
    const { result } = renderHook(() => useFileUpload());
    let chosen: string[] = ["x"];
    await act(async () => {
      chosen = await result.current.openFileDialog();
    });
    expect(chosen).toEqual([]);
    expect(result.current.uploadError).toBeNull();
  });

  it("uploads a chosen image, flagging the upload while it runs", async () => {
    const { result } = renderHook(() => useFileUpload());
    let chosen: string[] = [];
    await act(async () => {
      chosen = await result.current.openFileDialog();
    });
    let upload: ReturnType<typeof result.current.uploadFile> | undefined;
    act(() => {
      upload = result.current.uploadFile(chosen[0]);
    });
    expect(result.current.isUploading).toBe(true);
    let stored: Awaited<typeof upload>;
    await act(async () => {
      stored = await upload;
    });
    expect(result.current.isUploading).toBe(false);
    expect(result.current.uploadError).toBeNull();
    expect(stored!.originalName).toBe("logo.png");
    expect(existsSync(join(fixture.host.appDir, stored!.internalPath))).toBe(true);
  });

  it("reports a refused upload and a missing source as the error, and clears it", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const { result } = renderHook(() => useFileUpload());
    let chosen: string[] = [];
    await act(async () => {
      chosen = await result.current.openFileDialog();
    });
    await act(async () => {
      expect(await result.current.uploadFile(chosen[0])).toBeNull();
    });
    expect(result.current.uploadError).toMatch(/^خطا در آپلود فایل: فقط تصویرهای/);
    expect(errors).toHaveBeenCalledWith("Error uploading file:", expect.any(Error));

    await act(async () => {
      expect(await result.current.uploadFile(null)).toBeNull();
    });
    expect(result.current.uploadError).toBe("فایلی انتخاب نشده است");
    act(() => result.current.clearError());
    expect(result.current.uploadError).toBeNull();
    errors.mockRestore();
  });

  it("uploads several file objects in order, leaving out the ones refused", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const { result } = renderHook(() => useFileUpload());
    const sources = [
      new File([PNG_BYTES], "first.png", { type: "image/png" }),
      new File(["text"], "skip.txt", { type: "text/plain" }),
      new File([PNG_BYTES], "second.gif", { type: "image/gif" }),
    ];
    let results: Awaited<ReturnType<typeof result.current.uploadMultipleFiles>> = [];
    await act(async () => {
      results = await result.current.uploadMultipleFiles(sources);
    });
    expect(results.map((r) => r.originalName)).toEqual(["first.png", "second.gif"]);
    expect(results[0]).toMatchObject({ size: PNG_BYTES.length, type: "image/png" });
    vi.restoreAllMocks();
  });

  it("makes a data address of a file object and refuses anything else", async () => {
    const { result } = renderHook(() => useFileUpload());
    const address = await result.current.getFilePreview(new File([PNG_BYTES], "x.png", { type: "image/png" }));
    expect(address).toBe(`data:image/png;base64,${btoa(String.fromCharCode(...PNG_BYTES))}`);
    await expect(result.current.getFilePreview("uploads/x.png")).rejects.toThrow("File object required for browser preview");
  });

  it("releases its previews when the screen goes away", async () => {
    const { result, unmount } = renderHook(() => useFileUpload());
    let stored: Awaited<ReturnType<typeof result.current.uploadFile>> = null;
    await act(async () => {
      stored = await result.current.uploadFile(new File([PNG_BYTES], "logo.png", { type: "image/png" }));
    });
    const kept = (await result.current.getFilePreviewFromPath(stored!.internalPath))!;
    const released = (await result.current.getFilePreviewFromPath(stored!.internalPath))!;
    result.current.revokePreview(released);
    expect(resolveObjectURL(released)).toBeUndefined();
    expect(new Uint8Array(await resolveObjectURL(kept)!.arrayBuffer())).toEqual(PNG_BYTES);
    unmount();
    expect(resolveObjectURL(kept)).toBeUndefined();
  });

  it("answers null for an empty or unreadable stored path", async () => {
    const errors = vi.spyOn(console, "error").mockImplementation(() => {});
    const { result } = renderHook(() => useFileUpload());
    expect(await result.current.getFilePreviewFromPath("")).toBeNull();
    expect(await result.current.getFilePreviewFromPath("uploads/missing.png")).toBeNull();
    expect(errors).toHaveBeenCalledWith("Error creating preview from path:", expect.anything());
    errors.mockRestore();
  });
});
