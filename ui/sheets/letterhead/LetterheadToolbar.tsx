// The letter's formatting toolbar: every control keeps or puts back the selection in the body
// and runs the web view's editing command on it.
import {
  AlignCenter,
  AlignJustify,
  AlignLeft,
  AlignRight,
  Bold,
  ChevronDown,
  Eraser,
  Italic,
  List,
  ListOrdered,
  type LucideIcon,
  Redo2,
  Strikethrough,
  Underline,
  Undo2,
} from "lucide-react";
import { useState } from "react";
import { toPersianNumber } from "../../data/format";
import { Button } from "../../shell/ui/Button";
import { FONT_SIZE_CHOICES, type FormatCommand, TOOLBAR_CONTROLS } from "./letterheadRules";
import { LETTERHEAD_TEXTS as T } from "./texts";
import type { LetterheadEditor } from "./useLetterheadEditor";

const ICONS: Readonly<Record<FormatCommand, LucideIcon>> = {
  undo: Undo2,
  redo: Redo2,
  bold: Bold,
  italic: Italic,
  underline: Underline,
  strikeThrough: Strikethrough,
  justifyRight: AlignRight,
  justifyCenter: AlignCenter,
  justifyLeft: AlignLeft,
  justifyFull: AlignJustify,
  insertUnorderedList: List,
  insertOrderedList: ListOrdered,
  removeFormat: Eraser,
};

function ColourControl({ editor, command, label, initial }: { editor: LetterheadEditor; command: string; label: string; initial: string }) {
  const [colour, setColour] = useState(initial);
  return (
    <label className="flex items-center gap-1 text-xs" title={label}>
      <span>{label}</span>
      <input
        type="color"
        aria-label={label}
        data-testid={`letterhead-format-${command}`}
        value={colour}
        onChange={(e) => {
          setColour(e.target.value);
          editor.run(command, e.target.value);
        }}
      />
    </label>
  );
}

function SizeControl({ editor, label }: { editor: LetterheadEditor; label: string }) {
  return (
    <span className="relative inline-flex items-center">
      <select
        aria-label={label}
        title={label}
        data-testid="letterhead-format-fontSize"
        value=""
        onChange={(e) => {
          if (e.target.value) editor.run("fontSize", e.target.value);
        }}
        // Drawn by the page, not the platform: a native list box ignores the dark theme.
        className="h-8 appearance-none rounded-md border border-input bg-card ps-2 pe-7 text-sm text-foreground"
      >
        <option value="" disabled>
          {label}
        </option>
        {FONT_SIZE_CHOICES.map((choice) => (
          <option key={choice.value} value={choice.value}>
            {`${choice.label} (${toPersianNumber(choice.value)})`}
          </option>
        ))}
      </select>
      <ChevronDown aria-hidden="true" className="pointer-events-none absolute end-2 size-4 opacity-60" />
    </span>
  );
}

export function LetterheadToolbar({ editor }: { editor: LetterheadEditor }) {
  return (
    <div role="toolbar" aria-label={T.formatToolbar} className="flex flex-wrap items-center gap-1" data-testid="letterhead-toolbar">
      {TOOLBAR_CONTROLS.map((control) => {
        if (control.kind === "size") return <SizeControl key="fontSize" editor={editor} label={control.label} />;
        if (control.kind === "colour")
          return (
            <ColourControl
              key={control.command}
              editor={editor}
              command={control.command}
              label={control.label}
              initial={control.initial}
            />
          );
        const Icon = ICONS[control.command];
        return (
          <Button
            key={control.command}
            type="button"
            size="icon-sm"
            variant="ghost"
            aria-label={control.label}
            title={control.label}
            data-testid={`letterhead-format-${control.command}`}
            // The press must not take the focus (and the selection) away from the letter.
            onMouseDown={(e) => e.preventDefault()}
            onClick={() => editor.run(control.command)}
          >
            <Icon aria-hidden="true" />
          </Button>
        );
      })}
    </div>
  );
}
