// The names proposed to the save dialog and written into archives.
import { describe, expect, it } from "vitest";
import { cleanFileName } from "./fileName";
import { cleanProposedName } from "./saveWithDialog";

describe("cleanFileName", () => {
  it.each([
    { stem: "invoice-1403/12", clean: "invoice-1403_12" },
    { stem: "a\\b", clean: "a_b" },
    { stem: 'x:y*z?"<>|', clean: "x_y_z_____" },
    { stem: "tab\there\nline\r\u0000\u001f\u007f", clean: "tab_here_line____" },
    { stem: "statement-علی رضایی", clean: "statement-علی رضایی" },
    { stem: "../../etc/passwd", clean: ".._.._etc_passwd" },
    { stem: "", clean: "" },
  ])("$stem", ({ stem, clean }) => {
    expect(cleanFileName(stem)).toBe(clean);
  });

  it.each([
    { name: "invoice-1403/12.pdf", clean: "invoice-1403_12.pdf" },
    { name: "invoice-a/b-images.zip", clean: "invoice-a_b-images.zip" },
    { name: "no-extension/here", clean: "no-extension_here" },
    { name: "dir.v2/file", clean: "dir.v2_file" },
  ])("proposes $name as $clean", ({ name, clean }) => {
    expect(cleanProposedName(name)).toBe(clean);
  });
});
