import { describe, expect, it } from "vitest";
import { imageMediaType, isUploadPath, randomSuffix, safeStem, splitFileName, storedFileName } from ".";

const NOW = 1718000000123;

describe("stored names", () => {
  it.each([
    ["photo.JPG", "photo_1718000000123_abc123.jpg"],
    ["My:Logo.PNG", "My_Logo_1718000000123_abc123.png"],
    [".hidden", ".hidden_1718000000123_abc123"],
    ["archive.tar.gz", "archive.tar_1718000000123_abc123.gz"],
    ['a\\b/c<d>e"f|g?h*i.png', "a_b_c_d_e_f_g_h_i_1718000000123_abc123.png"],
    ["  spaced name  .png", "spaced name_1718000000123_abc123.png"],
    [" .png", "unnamed_1718000000123_abc123.png"],
    ["tab\there\u0000.png", "tab_here__1718000000123_abc123.png"],
    ["لوگوی فروشگاه.webp", "لوگوی فروشگاه_1718000000123_abc123.webp"],
    ["", "unnamed_1718000000123_abc123"],
    [undefined, "unnamed_1718000000123_abc123"],
  ])("%j is stored as %j", (name, stored) => {
    expect(storedFileName(name, NOW, "abc123")).toBe(stored);
  });

  it("splits only at a point that is not the first character", () => {
    expect(splitFileName(".hidden")).toEqual({ stem: ".hidden", extension: "" });
    expect(splitFileName("a.b.c")).toEqual({ stem: "a.b", extension: "c" });
  });

  it("cuts a long stem on whole characters, within the name limits of the file systems", () => {
    expect(Array.from(safeStem("x".repeat(500)))).toHaveLength(64);
    const persian = safeStem("ب".repeat(500));
    expect(new TextEncoder().encode(persian).length).toBeLessThanOrEqual(120);
    const emoji = safeStem("😀".repeat(100));
    expect(emoji).toBe("😀".repeat(30));
    expect(safeStem("a".repeat(63) + "  tail")).toBe("a".repeat(63));
  });

  it("draws six characters of digits and lower-case letters, different each time", () => {
    const drawn = new Set(Array.from({ length: 200 }, () => randomSuffix()));
    for (const s of drawn) expect(s).toMatch(/^[0-9a-z]{6}$/);
    expect(drawn.size).toBe(200);
  });
});

describe("stored paths", () => {
  it.each([
    ["uploads/logo_1_abc123.png", true],
    ["uploads/.hidden_1_abc123", true],
    ["uploads/", false],
    ["uploads/..", false],
    ["uploads/../user-settings.json", false],
    ["uploads/sub/x.png", false],
    ["uploads\\x.png", false],
    ["uploads/C:x.png", false],
    ["/etc/passwd", false],
    ["C:\\Users\\x.png", false],
    ["vorna-invoice.db", false],
    ["", false],
  ])("%j is a stored image path: %s", (path, ok) => {
    expect(isUploadPath(path)).toBe(ok);
  });

  it("previews each stored type with its media type", () => {
    expect(["a.png", "a.JPG", "a.jpeg", "a.svg", "a.gif", "a.webp", "a.bmp", "a.tiff"].map(imageMediaType)).toEqual([
      "image/png",
      "image/jpeg",
      "image/jpeg",
      "image/svg+xml",
      "image/gif",
      "image/webp",
      "image/bmp",
      "image/*",
    ]);
  });
});
