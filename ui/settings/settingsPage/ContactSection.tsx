// The business's phones, web address, e-mail and messenger handles, all written left to right.
import { Globe, Mail, Phone, PhoneCall } from "lucide-react";
import type { ReactNode } from "react";
import { Input } from "../../shell/ui/Input";
import { FormField } from "./FormField";
import { SettingsSection } from "./SettingsSection";
import { CONTACT_FIELDS, T } from "./texts";
import type { SettingsFormState } from "./useSettingsForm";

const MESSENGER_ICONS: Readonly<Record<string, string>> = Object.freeze({
  whatsapp: "/whatsapp.png",
  instagram: "/instagram.png",
  telegram: "/telegram.png",
  bale: "/bale-c.png",
  rubika: "/rubika-c.png",
  eita: "/eita-c.png",
});

function iconOf(kind: string): ReactNode {
  const image = MESSENGER_ICONS[kind];
  if (image) return <img src={image} alt="" width={16} height={16} className="size-4 object-contain" />;
  if (kind === "landline") return <PhoneCall className="size-4" />;
  if (kind === "website") return <Globe className="size-4" />;
  if (kind === "email") return <Mail className="size-4" />;
  return <Phone className="size-4" />;
}

export function ContactSection({ form, setField }: Pick<SettingsFormState, "form" | "setField">) {
  return (
    <SettingsSection title={T.contactTitle} description={T.contactText} icon={<Phone />}>
      <div className="grid gap-4 sm:grid-cols-2 lg:grid-cols-3">
        {CONTACT_FIELDS.map((field) => {
          const value = form[field.key];
          return (
            <FormField key={field.key} id={field.key} label={field.label}>
              <div className="relative" dir="ltr">
                <span
                  className="pointer-events-none absolute inset-y-0 start-2.5 grid place-items-center text-muted-foreground"
                  aria-hidden="true"
                >
                  {iconOf(field.icon)}
                </span>
                <Input
                  id={field.key}
                  name={field.key}
                  dir="ltr"
                  className="ps-9 text-left"
                  placeholder={field.placeholder}
                  value={typeof value === "string" ? value : ""}
                  onChange={(e) => setField(field.key, e.target.value)}
                />
              </div>
            </FormField>
          );
        })}
      </div>
    </SettingsSection>
  );
}
