// The sender box: filled from the business settings while no sender is stored, refilled from
// them on request, and stored with the layout for next time.
import { RotateCcw, Save } from "lucide-react";
import { Button } from "../../shell/ui/Button";
import { EntryBox } from "./EntryBox";
import type { LabelSender } from "./labelOptions";
import { PartyFields } from "./PartyFields";
import { LABEL_TEXTS as T } from "./texts";

export interface SenderBoxProps {
  sender: LabelSender;
  onChange: (sender: LabelSender) => void;
  savedSender: boolean;
  onRefill: () => void;
  onSave: () => Promise<void>;
  saving: boolean;
}

export function SenderBox({ sender, onChange, savedSender, onRefill, onSave, saving }: SenderBoxProps) {
  return (
    <EntryBox
      title={T.sender}
      testId="sender-box"
      actions={
        <>
          <Button size="sm" variant="outline" title={T.fromSettingsTitle} onClick={onRefill}>
            <RotateCcw aria-hidden="true" />
            {T.fromSettings}
          </Button>
          <Button size="sm" busy={saving} onClick={onSave}>
            <Save aria-hidden="true" />
            {T.saveForLater}
          </Button>
        </>
      }
    >
      <PartyFields party={sender} owner={T.sender} onChange={(party) => onChange({ ...sender, ...party })} />
      <p className="text-xs text-muted-foreground" data-testid="sender-hint">
        {savedSender ? T.senderSavedHint : T.senderSettingsHint}
      </p>
    </EntryBox>
  );
}
