// "مدیریت دسته‌بندی‌ها": adding, renaming in place and deleting categories. A failed write
// keeps what was typed and says so.
import { Pencil, Trash2 } from "lucide-react";
import { useState } from "react";
import { toast } from "sonner";
import type { ItemCategory } from "../../data/catalogue";
import { toPersianNumber } from "../../data/format/digits";
import { Button } from "../../shell/ui/Button";
import { ConfirmDialog } from "../../shell/ui/ConfirmDialog";
import { Dialog, DialogContent, DialogDescription, DialogFooter, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Input } from "../../shell/ui/Input";
import { ITEMS_TEXTS as T } from "./texts";

export interface CategoryWrites {
  /** The new category, or null when it was not created (an existing name counts as not). */
  add: (name: string) => Promise<ItemCategory | null>;
  rename: (id: string, name: string) => Promise<boolean>;
  remove: (category: ItemCategory) => Promise<boolean>;
}

export interface CategoriesDialogProps extends CategoryWrites {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  categories: readonly ItemCategory[];
}

export function CategoriesDialog({ open, onOpenChange, categories, add, rename, remove }: CategoriesDialogProps) {
  const [name, setName] = useState("");
  const [editing, setEditing] = useState<{ id: string; name: string } | null>(null);
  const [deleting, setDeleting] = useState<ItemCategory | null>(null);

  const close = (next: boolean) => {
    if (!next) {
      setName("");
      setEditing(null);
    }
    onOpenChange(next);
  };

  const addOne = async () => {
    const wanted = name.trim();
    if (wanted === "") {
      toast.error(T.categoryNameNeeded);
      return;
    }
    const created = await add(wanted);
    if (created) {
      toast.success(T.categoryAdded, { description: created.name });
      setName("");
    } else toast.error(T.categoryAddFailed);
  };

  const saveRename = async () => {
    if (!editing) return;
    const wanted = editing.name.trim();
    if (wanted === "") {
      toast.error(T.categoryNameNeeded);
      return;
    }
    if (await rename(editing.id, wanted)) {
      toast.success(T.categoryRenamed);
      setEditing(null);
    } else toast.error(T.categoryRenameFailed);
  };

  return (
    <>
      <Dialog open={open} onOpenChange={close}>
        <DialogContent className="max-w-lg" data-testid="categories-dialog">
          <DialogHeader>
            <DialogTitle>{T.manageTitle}</DialogTitle>
            <DialogDescription>{T.manageText}</DialogDescription>
          </DialogHeader>
          <div className="flex gap-2">
            <Input
              aria-label={T.newCategory}
              placeholder={T.newCategoryPlaceholder}
              value={name}
              onChange={(e) => setName(e.target.value)}
              onKeyDown={(e) => {
                if (e.key === "Enter") {
                  e.preventDefault();
                  void addOne();
                }
              }}
            />
            <Button onClick={addOne}>{T.add}</Button>
          </div>
          {categories.length === 0 ? (
            <p className="py-6 text-center text-sm text-muted-foreground">{T.noCategories}</p>
          ) : (
            <ul className="grid max-h-80 gap-1 overflow-y-auto">
              {categories.map((category) => (
                <li key={category.id} className="flex items-center gap-2 rounded-md border px-3 py-2" data-testid="category-entry">
                  {editing?.id === category.id ? (
                    <>
                      <Input
                        aria-label={T.edit}
                        value={editing.name}
                        autoFocus
                        onChange={(e) => setEditing({ id: category.id, name: e.target.value })}
                        onKeyDown={(e) => {
                          if (e.key === "Enter") {
                            e.preventDefault();
                            void saveRename();
                          }
                        }}
                      />
                      <Button size="sm" onClick={saveRename}>
                        {T.save}
                      </Button>
                      <Button size="sm" variant="outline" onClick={() => setEditing(null)}>
                        {T.cancel}
                      </Button>
                    </>
                  ) : (
                    <>
                      <span className="flex-1 truncate font-medium">{category.name}</span>
                      <span className="text-xs text-muted-foreground">
                        {toPersianNumber(category.itemCount)}
                        {T.itemsSuffix}
                      </span>
                      <Button size="sm" variant="ghost" onClick={() => setEditing({ id: category.id, name: category.name })}>
                        <Pencil aria-hidden="true" />
                        {T.edit}
                      </Button>
                      <Button size="sm" variant="ghost" className="text-destructive" onClick={() => setDeleting(category)}>
                        <Trash2 aria-hidden="true" />
                        {T.remove}
                      </Button>
                    </>
                  )}
                </li>
              ))}
            </ul>
          )}
          <DialogFooter>
            <Button variant="outline" onClick={() => close(false)}>
              {T.close}
            </Button>
          </DialogFooter>
        </DialogContent>
      </Dialog>
      <ConfirmDialog
        open={deleting !== null}
        onOpenChange={(next) => !next && setDeleting(null)}
        title={T.categoryDeleteTitle}
        description={deleting ? T.categoryDeleteQuestion(deleting.name) : ""}
        actionLabel={T.deleteConfirm}
        onConfirm={async () => (deleting ? remove(deleting) : false)}
      >
        {deleting && deleting.itemCount > 0 && (
          <p className="text-sm text-destructive">{T.categoryDeleteItems(toPersianNumber(deleting.itemCount))}</p>
        )}
      </ConfirmDialog>
    </>
  );
}
