// The business tab: profile, contacts, images, numbering and defaults, saved as one batch.
import { FileCog, Info } from "lucide-react";
import { BusinessInfoSection } from "./BusinessInfoSection";
import { ContactSection } from "./ContactSection";
import { DefaultsSection } from "./DefaultsSection";
import { FilesSection } from "./FilesSection";
import { NumberingSection } from "./NumberingSection";
import { SaveBar } from "./SaveBar";
import { SettingsSection } from "./SettingsSection";
import { T } from "./texts";
import type { SettingsFormState } from "./useSettingsForm";

export function BusinessTab({ state }: { state: SettingsFormState }) {
  return (
    <div className="grid gap-5">
      <SaveBar title={T.businessBarTitle} text={T.businessBarText} saving={state.saving} onSave={() => state.save(T.businessSaved)} />
      <BusinessInfoSection form={state.form} setField={state.setField} />
      <ContactSection form={state.form} setField={state.setField} />
      <FilesSection form={state.form} setImage={state.setImage} />
      <SettingsSection title={T.invoiceTitle} description={T.invoiceText} icon={<FileCog />}>
        <NumberingSection form={state.form} setField={state.setField} />
        <DefaultsSection form={state.form} setField={state.setField} />
      </SettingsSection>
      <aside className="flex gap-3 rounded-xl border border-sky-500/30 bg-sky-500/5 p-4 text-sm">
        <Info className="size-5 shrink-0 text-sky-600" aria-hidden="true" />
        <div>
          <strong>{T.noteTitle}</strong>
          <p className="text-muted-foreground">{T.noteText}</p>
        </div>
      </aside>
    </div>
  );
}
