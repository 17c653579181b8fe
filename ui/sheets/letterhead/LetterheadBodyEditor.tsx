// The letter's body, typed and formatted on the sheet itself: right to left, no spell
// checking, and only plain text arrives by paste or by a drop from outside the letter.
import { type ClipboardEvent, type DragEvent, useRef } from "react";
import type { TextAlign } from "../../documents/sheet";
import { plainTextOf } from "./letterheadRules";
import { LETTERHEAD_TEXTS as T } from "./texts";
import type { LetterheadEditor } from "./useLetterheadEditor";

export interface LetterheadBodyEditorProps {
  editor: LetterheadEditor;
  fontSize: number;
  lineHeight: number;
  align: TextAlign;
}

/** The program's base style takes the markers off every list: the letter's lists keep theirs. */
export const EDITOR_LIST_RULE = [
  "[data-letterhead-editor] ul { list-style: disc; padding-inline-start: 1.5em; }",
  "[data-letterhead-editor] ol { list-style: decimal; padding-inline-start: 1.5em; }",
].join("\n");

// The caret where a drop lands: both web views answer the range under the pointer.
function rangeAtPoint(x: number, y: number): Range | null {
  const doc = document as Document & { caretRangeFromPoint?: (x: number, y: number) => Range | null };
  return doc.caretRangeFromPoint?.(x, y) ?? null;
}

export function LetterheadBodyEditor({ editor, fontSize, lineHeight, align }: LetterheadBodyEditorProps) {
  // A drag that starts inside the letter moves its own text: the web view does that itself.
  const draggingInside = useRef(false);

  const onPaste = (event: ClipboardEvent<HTMLDivElement>) => {
    event.preventDefault();
    editor.insertPlainText(plainTextOf(event.clipboardData));
  };
  const onDrop = (event: DragEvent<HTMLDivElement>) => {
    if (draggingInside.current) return;
    event.preventDefault();
    editor.insertPlainText(plainTextOf(event.dataTransfer), rangeAtPoint(event.clientX, event.clientY));
  };

  return (
    <div
      ref={editor.attach}
      data-letterhead-editor=""
      data-testid="letterhead-editor"
      contentEditable
      suppressContentEditableWarning
      tabIndex={0}
      role="textbox"
      aria-multiline="true"
      aria-label={T.editorLabel}
      dir="rtl"
      spellCheck={false}
      onInput={editor.record}
      onBlur={editor.remember}
      onKeyUp={editor.remember}
      onMouseUp={editor.remember}
      onPaste={onPaste}
      onDragStart={() => {
        draggingInside.current = true;
      }}
      onDragEnd={() => {
        draggingInside.current = false;
        editor.record();
      }}
      onDrop={onDrop}
      style={{
        minHeight: "30mm",
        fontSize: `${fontSize}pt`,
        lineHeight,
        textAlign: align,
        outline: "none",
        whiteSpace: "pre-wrap",
        overflowWrap: "anywhere",
      }}
    />
  );
}
