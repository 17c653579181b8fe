// The design or template choice of the print and sheet pages.
import { Check, LayoutTemplate } from "lucide-react";
import { Button } from "../shell/ui/Button";
import { cn } from "../shell/ui/cn";
import { DropdownMenu, DropdownMenuContent, DropdownMenuItem, DropdownMenuTrigger } from "../shell/ui/DropdownMenu";

export interface TemplateEntry {
  name: string;
}

export interface TemplateSelectorProps {
  templates: Readonly<Record<string, TemplateEntry>>;
  selectedTemplate: string;
  setSelectedTemplate: (key: string) => void;
  label?: string;
  disabled?: boolean;
}

export function TemplateSelector({ templates, selectedTemplate, setSelectedTemplate, label = "قالب", disabled }: TemplateSelectorProps) {
  const chosen = Object.hasOwn(templates, selectedTemplate) ? templates[selectedTemplate] : undefined;
  return (
    <DropdownMenu dir="rtl">
      <DropdownMenuTrigger asChild>
        <Button variant="outline" disabled={disabled}>
          <LayoutTemplate aria-hidden="true" />
          {chosen ? `${label} ${chosen.name}` : label}
        </Button>
      </DropdownMenuTrigger>
      <DropdownMenuContent align="start">
        {Object.entries(templates).map(([key, entry]) => (
          <DropdownMenuItem
            key={key}
            onSelect={() => setSelectedTemplate(key)}
            data-selected={key === selectedTemplate || undefined}
            className={cn(key === selectedTemplate && "bg-accent text-accent-foreground font-semibold")}
          >
            <Check className={cn(key === selectedTemplate ? "opacity-100" : "opacity-0")} aria-hidden="true" />
            {label} {entry.name}
          </DropdownMenuItem>
        ))}
      </DropdownMenuContent>
    </DropdownMenu>
  );
}
