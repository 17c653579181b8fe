// The three templates as buttons; in bulk mode those that need an invoice are disabled.
import { FileText, HandCoins, HeartHandshake } from "lucide-react";
import { cn } from "../../shell/ui/cn";
import { SMS_TEMPLATES, type SmsTemplateId } from "./templates";
import { T } from "./texts";

const ICONS = { debt: HandCoins, invoice: FileText, thankyou: HeartHandshake } as const;

export interface TemplatePickerProps {
  value: SmsTemplateId;
  bulk: boolean;
  onChange: (id: SmsTemplateId) => void;
}

export function TemplatePicker({ value, bulk, onChange }: TemplatePickerProps) {
  return (
    <div className="grid grid-cols-3 gap-3">
      {SMS_TEMPLATES.map((t) => {
        const Icon = ICONS[t.id];
        const disabled = bulk && !t.bulkAllowed;
        return (
          <button
            key={t.id}
            type="button"
            disabled={disabled}
            aria-pressed={value === t.id}
            onClick={() => onChange(t.id)}
            className={cn(
              "flex flex-col items-start gap-1 rounded-lg border p-3 text-start transition-colors",
              value === t.id ? "border-primary bg-primary/10" : "hover:bg-muted",
              disabled && "cursor-not-allowed opacity-50",
            )}
          >
            <span className="flex items-center gap-2 font-semibold">
              <Icon className="size-4" aria-hidden="true" />
              {t.title}
            </span>
            <span className="text-xs text-muted-foreground">{t.description}</span>
            {disabled && <span className="text-xs text-warning">{T.onlySingle}</span>}
          </button>
        );
      })}
    </div>
  );
}
