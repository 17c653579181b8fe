// The receiver box: typed by hand or filled from a customer or supplier; a pick only fills
// the fields and changes nothing in the list it came from.
import { Eraser } from "lucide-react";
import { Button } from "../../shell/ui/Button";
import { EntryBox } from "./EntryBox";
import type { LabelParty } from "./labelOptions";
import { PartyFields } from "./PartyFields";
import { PartyPicker } from "./PartyPicker";
import { LABEL_TEXTS as T } from "./texts";

export interface LabelReceiver extends LabelParty {
  sourceId?: string;
  sourceLabel?: string;
}

export const EMPTY_RECEIVER: Readonly<LabelReceiver> = Object.freeze({ name: "", phone: "", address: "", nationalCode: "" });

export function ReceiverBox({ receiver, onChange }: { receiver: LabelReceiver; onChange: (receiver: LabelReceiver) => void }) {
  return (
    <EntryBox
      title={T.receiver}
      testId="receiver-box"
      actions={
        <Button size="sm" variant="ghost" onClick={() => onChange({ ...EMPTY_RECEIVER })}>
          <Eraser aria-hidden="true" />
          {T.clear}
        </Button>
      }
    >
      <PartyPicker
        current={receiver}
        onPick={(party) =>
          onChange({
            name: party.name,
            phone: party.phone,
            address: party.address,
            nationalCode: party.nationalCode,
            sourceId: party.id,
            sourceLabel: party.sourceLabel,
          })
        }
      />
      <PartyFields party={receiver} owner={T.receiver} onChange={(party) => onChange({ ...receiver, ...party })} />
      {receiver.sourceId && receiver.sourceLabel && (
        <p className="text-xs text-muted-foreground" data-testid="receiver-hint">
          {T.pickedHint(receiver.sourceLabel)}
        </p>
      )}
    </EntryBox>
  );
}
