// "/dashboard/templates": every template drawn on the sample, and the choice of the one new
// invoices start with (the settings' `templateId`).
import { Check, FileX, LayoutTemplate } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import { useSettings } from "../../data/context";
import { Button } from "../../shell/ui/Button";
import { Card } from "../../shell/ui/Card";
import { PageHeader } from "../../shell/ui/PageHeader";
import { DEFAULT_TEMPLATE_ID, type InvoiceTemplate, templates } from "../templates";
import { TemplatePreview } from "./TemplatePreview";
import { GALLERY_TEXTS as T } from "./texts";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export function TemplateGallery({ list }: { list: readonly InvoiceTemplate[] }) {
  const { settings, updateSetting } = useSettings();
  const [chosen, setChosen] = useState<string | null>(null);
  const [saving, setSaving, claimSaving] = useSaveGuard();
  const current = chosen ?? (typeof settings?.templateId === "string" && settings.templateId ? settings.templateId : DEFAULT_TEMPLATE_ID);

  const choose = async (template: InvoiceTemplate) => {
    if (!claimSaving()) return;
    try {
      const saved = await updateSetting("templateId", template.id);
      if (!saved) throw new Error("the settings write failed");
      setChosen(template.id);
      toast.success(T.chosen(template.name));
    } catch (err) {
      console.error("Failed to set default template:", err);
      toast.error(T.failed);
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="flex flex-col gap-6 p-6" data-testid="template-gallery">
      <PageHeader title={T.title} description={T.description} icon={<LayoutTemplate />} />
      {list.length === 0 ? (
        <div data-testid="templates-empty" className="flex flex-col items-center gap-2 py-16 text-center text-muted-foreground">
          <FileX className="size-10" />
          <p className="font-semibold text-foreground">{T.emptyTitle}</p>
          <p className="text-sm">{T.emptyText}</p>
        </div>
      ) : (
        <div className="grid grid-cols-1 gap-6 md:grid-cols-2 xl:grid-cols-3">
          {list.map((template) => {
            const isCurrent = template.id === current;
            return (
              <Card
                key={template.id}
                data-testid={`template-card-${template.id}`}
                data-current={isCurrent ? "true" : "false"}
                className={isCurrent ? "scale-[1.02] ring-2 ring-primary transition-transform" : "transition-transform"}
              >
                <div className="px-4">
                  <TemplatePreview template={template} settings={settings} />
                </div>
                <div className="flex items-center justify-between gap-2 px-4">
                  <span className="flex items-center gap-2 font-semibold">
                    <LayoutTemplate className="size-4 text-primary" />
                    {template.name}
                  </span>
                  {isCurrent ? (
                    <Button size="sm" variant="secondary" disabled data-testid={`template-current-${template.id}`}>
                      <Check className="size-4" />
                      {T.current}
                    </Button>
                  ) : (
                    <Button size="sm" disabled={saving} data-testid={`template-choose-${template.id}`} onClick={() => choose(template)}>
                      {T.choose}
                    </Button>
                  )}
                </div>
              </Card>
            );
          })}
        </div>
      )}
    </div>
  );
}

export function TemplateGalleryPage() {
  return <TemplateGallery list={templates} />;
}
