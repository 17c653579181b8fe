// The settings screen's signature pad alone, for the desktop window: a test draws on it with
// the pointer and presses its save button. The element "signature-check" (for
// "&report=signature-check") reads "<pad centre>|<save button centre>|<stored path>", the
// centres as "x y" in CSS pixels, the path empty until the pad has saved the drawing.
import { useEffect, useState } from "react";
import { SignaturePadField } from "../../settings/fields";
import { CheckStatus } from "../CheckStatus";

function centreOf(element: Element | null): string {
  if (!element) return "";
  const box = element.getBoundingClientRect();
  return `${Math.round(box.x + box.width / 2)} ${Math.round(box.y + box.height / 2)}`;
}

export default function SignatureCheck() {
  const [path, setPath] = useState("");
  const [boxes, setBoxes] = useState({ pad: "", save: "" });
  const [fontsReady, setFontsReady] = useState(false);

  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (!live) return;
      const save = Array.from(document.querySelectorAll("button")).find((b) => b.textContent?.includes("ذخیره امضا")) ?? null;
      setBoxes({ pad: centreOf(document.querySelector("[data-signature-pad]")), save: centreOf(save) });
      setFontsReady(true);
    });
    return () => {
      live = false;
    };
  }, []);

  return (
    <main className="p-6">
      <SignaturePadField value={path} onChange={setPath} />
      <output data-testid="signature-check" className="sr-only">
        {boxes.pad && boxes.save ? `${boxes.pad}|${boxes.save}|${path}` : ""}
      </output>
      <CheckStatus ready={fontsReady && boxes.pad !== "" && boxes.save !== ""} />
    </main>
  );
}
