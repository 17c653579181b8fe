// A small button that copies a text, with a tooltip that says "copied" for two seconds.
import { Check, Copy } from "lucide-react";
import { useEffect, useState } from "react";
import { Button } from "./Button";
import { copyText } from "./copyText";
import { Tooltip } from "./Tooltip";

export const COPIED_FOR_MS = 2000;

export interface CopyButtonProps {
  text: string;
  /** The tooltip and the accessible name before copying. */
  label: string;
  copiedLabel?: string;
  onCopied?: (copied: boolean) => void;
  /** How long the tick and the copied label stay. */
  copiedForMs?: number;
}

export function CopyButton({ text, label, copiedLabel = "کپی شد!", onCopied, copiedForMs = COPIED_FOR_MS }: CopyButtonProps) {
  const [copied, setCopied] = useState(false);
  useEffect(() => {
    if (!copied) return;
    const timer = setTimeout(() => setCopied(false), copiedForMs);
    return () => clearTimeout(timer);
  }, [copied, copiedForMs]);
  const shown = copied ? copiedLabel : label;
  return (
    <Tooltip content={shown}>
      <Button
        type="button"
        variant="outline"
        size="icon"
        aria-label={shown}
        onClick={async () => {
          const done = await copyText(text);
          setCopied(done);
          onCopied?.(done);
        }}
      >
        {copied ? <Check aria-hidden="true" /> : <Copy aria-hidden="true" />}
      </Button>
    </Tooltip>
  );
}
