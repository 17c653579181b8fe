// The bar at the head of a form tab: what the save covers and its button.
import { Save } from "lucide-react";
import { Button } from "../../shell/ui/Button";
import { T } from "./texts";

export interface SaveBarProps {
  title: string;
  text: string;
  onSave: () => Promise<unknown>;
  saving: boolean;
  disabled?: boolean;
}

export function SaveBar({ title, text, onSave, saving, disabled }: SaveBarProps) {
  return (
    <div className="flex flex-wrap items-center justify-between gap-3 rounded-xl border border-primary/30 bg-primary/5 p-4">
      <div className="min-w-0">
        <h2 className="font-semibold">{title}</h2>
        <p className="text-sm text-muted-foreground">{text}</p>
      </div>
      <Button busy={saving} disabled={disabled} onClick={onSave}>
        <Save aria-hidden="true" />
        {T.save}
      </Button>
    </div>
  );
}
