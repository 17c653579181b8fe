// The logo, the stamp and the drawn signature.
import { Images } from "lucide-react";
import { BusinessImageField } from "../fields/BusinessImageField";
import { SignaturePadField } from "../fields/SignaturePadField";
import { SettingsSection } from "./SettingsSection";
import { T } from "./texts";
import type { SettingsFormState } from "./useSettingsForm";

const pathOf = (value: unknown): string => (typeof value === "string" ? value : "");

export function FilesSection({ form, setImage }: Pick<SettingsFormState, "form" | "setImage">) {
  return (
    <SettingsSection title={T.filesTitle} description={T.filesText} icon={<Images />}>
      <div className="grid gap-6 md:grid-cols-2">
        <BusinessImageField kind="logo" value={pathOf(form.logoPath)} onChange={(path) => setImage("logoPath", path)} />
        <BusinessImageField kind="stamp" value={pathOf(form.stampPath)} onChange={(path) => setImage("stampPath", path)} />
      </div>
      <SignaturePadField value={pathOf(form.signaturePath)} onChange={(path) => setImage("signaturePath", path)} />
    </SettingsSection>
  );
}
