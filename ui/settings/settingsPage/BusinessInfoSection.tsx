// The business's name, codes and address.
import { Building2 } from "lucide-react";
import { Input } from "../../shell/ui/Input";
import { Textarea } from "../../shell/ui/Textarea";
import { validateCompanyName } from "../fields/companyName";
import { FormField } from "./FormField";
import { SettingsSection } from "./SettingsSection";
import type { SettingsFormState } from "./useSettingsForm";
import { T } from "./texts";

export function BusinessInfoSection({ form, setField }: Pick<SettingsFormState, "form" | "setField">) {
  const name = typeof form.companyName === "string" ? form.companyName : "";
  const check = validateCompanyName(name);
  const error = check.valid ? undefined : check.message;
  return (
    <SettingsSection title={T.infoTitle} description={T.infoText} icon={<Building2 />}>
      <div className="grid gap-4 md:grid-cols-3">
        <FormField id="companyName" label={T.companyName} required error={error}>
          <Input
            id="companyName"
            name="companyName"
            value={name}
            aria-invalid={error ? true : undefined}
            aria-describedby={error ? "companyName-error" : undefined}
            onChange={(e) => setField("companyName", e.target.value)}
          />
        </FormField>
        <FormField id="nationalCode" label={T.nationalCode}>
          <Input
            id="nationalCode"
            name="nationalCode"
            dir="ltr"
            value={form.nationalCode ?? ""}
            onChange={(e) => setField("nationalCode", e.target.value)}
          />
        </FormField>
        <FormField id="postalCode" label={T.postalCode}>
          <Input
            id="postalCode"
            name="postalCode"
            dir="ltr"
            value={form.postalCode ?? ""}
            onChange={(e) => setField("postalCode", e.target.value)}
          />
        </FormField>
      </div>
      <FormField id="address" label={T.address}>
        <Textarea
          id="address"
          name="address"
          rows={2}
          placeholder={T.addressPlaceholder}
          value={form.address ?? ""}
          onChange={(e) => setField("address", e.target.value)}
        />
      </FormField>
    </SettingsSection>
  );
}
