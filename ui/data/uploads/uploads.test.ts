import { resolveObjectURL } from "node:buffer";
import { existsSync, readdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { describe, expect, it } from "vitest";
import { useHost } from "../testing/hostFixture";
import { chooseFiles, createPreviewFromPath, deleteUploadedFile, uploadedImageSrc, uploadImage } from ".";
import { IMAGES_ONLY_MESSAGE, NOT_AN_IMAGE_MESSAGE, NOT_CHOSEN_MESSAGE } from "./uploadFiles";
import { pickableFiles, PNG_BYTES } from "../testing/uploadFixture";

const { folder, paths: files } = pickableFiles({
  "My:Logo.PNG": PNG_BYTES,
  "a.png": PNG_BYTES,
  "b.jpg": Uint8Array.from([0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 0x4a, 0x46, 0x49, 0x46]),
  "c.webp": Uint8Array.from(
    [..."RIFF"]
      .map((c) => c.charCodeAt(0))
      .concat(
        [0x1a, 0, 0, 0],
        [..."WEBPVP8 "].map((c) => c.charCodeAt(0)),
      ),
  ),
  ".hidden": PNG_BYTES,
  "drawing.svg": '<svg xmlns="http://www.w3.org/2000/svg"><script>alert(1)</script></svg>',
  "notes.png": "a text file renamed to look like an image",
  "half.png": PNG_BYTES.slice(0, 4),
});

// The answers of the open dialogs, in the order the tests open them.
const fixture = useHost({
  args: [
    "--dialog-answer",
    "cancel",
    "--dialog-answer",
    files["My:Logo.PNG"]!,
    "--dialog-answer",
    JSON.stringify([files["a.png"], files["b.jpg"], files["c.webp"]]),
    "--dialog-answer",
    files[".hidden"]!,
    "--dialog-answer",
    files["drawing.svg"]!,
    "--dialog-answer",
    files["notes.png"]!,
    "--dialog-answer",
    files["half.png"]!,
  ],
});
const inApp = (path: string) => join(fixture.host.appDir, path);

describe("uploading chosen images", () => {
  it("answers an empty list when the dialog is cancelled", async () => {
    expect(await chooseFiles()).toEqual([]);
  });

  it("stores My:Logo.PNG under a safe unique name with the lower-case extension", async () => {
    const [path] = await chooseFiles();
    const result = await uploadImage(path!);
    expect(result.originalName).toBe("My:Logo.PNG");
    expect(result.internalPath).toMatch(/^uploads\/My_Logo_\d{13}_[0-9a-z]{6}\.png$/);
    expect(result.size).toBe(PNG_BYTES.length);
    expect(result.type).toBe("");
    expect(new Uint8Array(readFileSync(inApp(result.internalPath)))).toEqual(PNG_BYTES);
  });

  it("keeps fast uploads of one file apart", async () => {
    const paths = await chooseFiles({ multiple: true });
    expect(paths).toHaveLength(3);
    const results = await Promise.all(Array.from({ length: 12 }, () => uploadImage(paths[0]!)));
    for (const path of paths) results.push(await uploadImage(path));
    const stored = results.map((r) => r.internalPath);
    expect(new Set(stored).size).toBe(stored.length);
    for (const path of stored) expect(existsSync(inApp(path))).toBe(true);
    expect(stored.slice(-2).map((p) => p.split(".").pop())).toEqual(["jpg", "webp"]);
  });

  it.each([
    [".hidden, whose name has no extension", IMAGES_ONLY_MESSAGE],
    ["an SVG file, which can carry script", IMAGES_ONLY_MESSAGE],
    ["a text file renamed .png", NOT_AN_IMAGE_MESSAGE],
    ["a .png cut off inside its signature", NOT_AN_IMAGE_MESSAGE],
  ])("refuses %s and stores nothing", async (_what, message) => {
    const uploads = join(fixture.host.appDir, "uploads");
    const before = existsSync(uploads) ? readdirSync(uploads).length : 0;
    const [path] = await chooseFiles();
    await expect(uploadImage(path!)).rejects.toThrow(message);
    expect(existsSync(uploads) ? readdirSync(uploads).length : 0).toBe(before);
  });

  it("refuses a file object whose content is not an image, whatever its type says", async () => {
    await expect(uploadImage(new File(["plain text"], "logo.png", { type: "image/png" }))).rejects.toThrow(NOT_AN_IMAGE_MESSAGE);
  });

  it("reads no file that the dialog did not answer", async () => {
    const secret = join(folder, "not-chosen.png");
    writeFileSync(secret, PNG_BYTES);
    await expect(uploadImage(secret)).rejects.toThrow(NOT_CHOSEN_MESSAGE);
  });

  it("stores a nameless drawn image under the extension of its media type", async () => {
    const result = await uploadImage(new File([PNG_BYTES], "", { type: "image/png" }));
    expect(result).toMatchObject({ originalName: "unnamed", size: PNG_BYTES.length, type: "image/png" });
    expect(result.internalPath).toMatch(/^uploads\/unnamed_\d{13}_[0-9a-z]{6}\.png$/);
  });
});

describe("showing and deleting stored images", () => {
  it("previews a stored image as an object address and serves it through the asset protocol", async () => {
    const { internalPath } = await uploadImage(new File([PNG_BYTES], "stamp.png", { type: "image/png" }));
    const preview = await createPreviewFromPath(internalPath);
    const blob = resolveObjectURL(preview)!;
    expect(blob.type).toBe("image/png");
    expect(new Uint8Array(await blob.arrayBuffer())).toEqual(PNG_BYTES);

    const src = await uploadedImageSrc(internalPath);
    const res = await fetch(src!);
    expect(res.status).toBe(200);
    expect(new Uint8Array(await res.arrayBuffer())).toEqual(PNG_BYTES);
    expect(await uploadedImageSrc("")).toBeNull();
  });

  it.each(["uploads/../user-settings.json", "../x.png", "/etc/hostname", "vorna-invoice.db", "uploads/"])(
    "refuses to read or delete %j",
    async (path) => {
      writeFileSync(inApp("user-settings.json"), "{}");
      await expect(deleteUploadedFile(path)).rejects.toThrow(/not a stored image path/);
      await expect(createPreviewFromPath(path)).rejects.toThrow(/not a stored image path/);
      await expect(uploadedImageSrc(path)).rejects.toThrow(/not a stored image path/);
      expect(existsSync(inApp("user-settings.json"))).toBe(true);
    },
  );

  it("deletes a stored image", async () => {
    const { internalPath } = await uploadImage(new File([PNG_BYTES], "old-logo.png", { type: "image/png" }));
    await deleteUploadedFile(internalPath);
    expect(existsSync(inApp(internalPath))).toBe(false);
  });
});
