// Step 3: logo, stamp and signature; each is copied into the uploads as soon as it is saved.
import { BusinessImageField, SignaturePadField } from "../../fields";
import type { WizardForm } from "../wizardModel";
import * as T from "../texts";

export interface ImagesStepProps {
  form: WizardForm;
  onField(key: "logoPath" | "stampPath" | "signaturePath", value: string): void;
}

export function ImagesStep({ form, onField }: ImagesStepProps) {
  return (
    <div className="grid gap-6 md:grid-cols-2">
      <BusinessImageField kind="logo" value={form.logoPath} onChange={(p) => onField("logoPath", p)} />
      <BusinessImageField kind="stamp" value={form.stampPath} onChange={(p) => onField("stampPath", p)} />
      <div className="grid gap-2 md:col-span-2">
        <h3 className="text-sm font-medium">{T.SIGNATURE_LABEL}</h3>
        <SignaturePadField value={form.signaturePath} onChange={(p) => onField("signaturePath", p)} />
      </div>
    </div>
  );
}
