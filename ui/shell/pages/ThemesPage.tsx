// The theme gallery ("/dashboard/themes"): every theme's preview, its components and its colours.
import { Check } from "lucide-react";
import { toast } from "sonner";
import { useTheme } from "../theme/ThemeProvider";
import { THEME_GROUP_LABELS, THEMES, themeEntry, type ThemeEntry } from "../theme/themes";
import { Badge } from "../ui/Badge";
import { Button, type ButtonVariant } from "../ui/Button";
import { Card, CardContent, CardDescription, CardHeader, CardTitle } from "../ui/Card";
import { cn } from "../ui/cn";
import { Input } from "../ui/Input";
import { PageHeader } from "../ui/PageHeader";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../ui/Tabs";
import { ColourSwatches } from "./ColourSwatches";

const SAMPLE_BUTTONS: readonly [ButtonVariant, string][] = [
  ["default", "اصلی"],
  ["secondary", "ثانویه"],
  ["outline", "حاشیه‌دار"],
  ["ghost", "شبح"],
  ["success", "موفق"],
  ["warning", "هشدار"],
  ["partial", "نیمه"],
  ["destructive", "حذف"],
];

function ThemePreview({ entry, active, onApply }: { entry: ThemeEntry; active: boolean; onApply: () => void }) {
  const Icon = entry.icon;
  return (
    <div className={cn(entry.previewClass, "space-y-4 rounded-2xl border bg-background p-4 text-foreground")} data-preview={entry.key}>
      <div className="app-backdrop flex flex-wrap items-center justify-between gap-3 rounded-xl border p-5">
        <div className="flex items-center gap-3">
          <div className="grid size-12 place-items-center rounded-xl bg-primary text-primary-foreground shadow">
            <Icon className="size-6" aria-hidden="true" />
          </div>
          <div className="text-lg font-bold">
            {entry.name} <span className="text-sm font-normal text-muted-foreground">({THEME_GROUP_LABELS[entry.group]})</span>
          </div>
        </div>
        {active ? (
          <Button variant="success" disabled className="disabled:opacity-100">
            <Check aria-hidden="true" />
            اعمال شده
          </Button>
        ) : (
          <Button onClick={onApply}>اعمال این پوسته</Button>
        )}
      </div>

      <section className="space-y-3">
        <h3 className="text-sm font-semibold">پیش‌نمایش کامپوننت‌ها</h3>
        <div className="grid gap-4 lg:grid-cols-2">
          <Card>
            <CardHeader>
              <CardTitle>عنوان کارت نمونه</CardTitle>
              <CardDescription>توضیح کوتاه درباره این کارت</CardDescription>
            </CardHeader>
            <CardContent className="space-y-4">
              <p className="text-sm">این یک متن نمونه است که رنگ‌های پوسته را نشان می‌دهد.</p>
              <div className="flex flex-wrap gap-2">
                {SAMPLE_BUTTONS.map(([variant, label]) => (
                  <Button key={variant} variant={variant} size="sm">
                    {label}
                  </Button>
                ))}
              </div>
            </CardContent>
          </Card>
          <Card>
            <CardHeader>
              <CardTitle>وضعیت‌ها و ورودی‌ها</CardTitle>
              <CardDescription>رنگ‌های وضعیت</CardDescription>
            </CardHeader>
            <CardContent className="space-y-4">
              <div className="flex flex-wrap gap-2">
                <Badge>پیش‌فرض</Badge>
                <Badge variant="success">موفق</Badge>
                <Badge variant="warning">هشدار</Badge>
                <Badge variant="partial">نیمه</Badge>
                <Badge variant="destructive">خطا</Badge>
              </div>
              <Input placeholder="ورودی نمونه..." aria-label="ورودی نمونه" />
            </CardContent>
          </Card>
        </div>
      </section>

      <ColourSwatches />
    </div>
  );
}

export function ThemesPage() {
  const { theme, setTheme } = useTheme();
  const current = themeEntry(theme);

  return (
    <div className="space-y-5">
      <PageHeader title="پوسته‌ها و رنگ‌ها" description="یک پوسته را انتخاب کنید تا تمام رنگ‌های آن را ببینید و اعمال کنید" />
      <Tabs defaultValue={current.key}>
        <TabsList>
          {THEMES.map((entry) => {
            const Icon = entry.icon;
            return (
              <TabsTrigger
                key={entry.key}
                value={entry.key}
                className={cn(entry.key === current.key && "text-warning data-[state=active]:text-warning")}
              >
                <Icon aria-hidden="true" />
                {entry.name}
              </TabsTrigger>
            );
          })}
        </TabsList>
        {THEMES.map((entry) => (
          <TabsContent key={entry.key} value={entry.key}>
            <ThemePreview
              entry={entry}
              active={entry.key === current.key}
              onApply={() => {
                setTheme(entry.key);
                toast.success("پوسته اعمال شد");
              }}
            />
          </TabsContent>
        ))}
      </Tabs>
    </div>
  );
}
