// Deleting an item: its contracts are counted first; an item with contracts can only be archived.
import { useEffect, useState } from "react";
import type { RentalItem } from "../../data/rentals";
import { RentalActionDialog } from "../RentalActionDialog";
import { ITEM_TEXTS as T } from "../texts";
import type { DeleteOutcome } from "./useRentalItemWrites";

export interface RentalItemDeleteDialogProps {
  item: RentalItem | null;
  onClose: () => void;
  countContracts: (item: RentalItem) => Promise<number>;
  remove: (item: RentalItem) => Promise<DeleteOutcome>;
  archive: (item: RentalItem) => Promise<boolean>;
}

export function RentalItemDeleteDialog({ item, onClose, countContracts, remove, archive }: RentalItemDeleteDialogProps) {
  // null while counting.
  const [count, setCount] = useState<number | null>(null);

  useEffect(() => {
    setCount(null);
    if (!item) return;
    let current = true;
    void countContracts(item).then((n) => {
      if (current) setCount(n);
    });
    return () => {
      current = false;
    };
  }, [item, countContracts]);

  const name = item?.name ?? "";
  const hasContracts = count !== null && count > 0;

  let body: React.ReactNode;
  if (count === null) body = <p className="text-sm text-muted-foreground">{T.deleteChecking}</p>;
  else if (hasContracts)
    body = (
      <div className="grid gap-2 text-sm" data-testid="rental-item-has-contracts">
        <p>{T.deleteHasContracts(name, count)}</p>
        <p className="text-destructive">{T.deleteKeepWarning}</p>
      </div>
    );
  else
    body = (
      <div className="grid gap-2 text-sm">
        <p>{T.deleteQuestion(name)}</p>
        <p className="text-destructive">{T.irreversible}</p>
      </div>
    );

  const confirm = async (): Promise<boolean> => {
    if (!item) return false;
    if (hasContracts) return archive(item);
    const outcome = await remove(item);
    if (outcome === "has_rentals") setCount(await countContracts(item).then((n) => Math.max(n, 1)));
    return outcome === "deleted";
  };

  return (
    <RentalActionDialog
      open={item !== null}
      onOpenChange={(open) => !open && onClose()}
      title={T.deleteTitle}
      actionLabel={hasContracts ? (item?.isActive ? T.deleteArchiveButton : null) : T.deleteButton}
      busyLabel={hasContracts ? T.archive.busy : T.deleteBusy}
      variant={hasContracts ? "default" : "destructive"}
      disabled={count === null}
      onConfirm={confirm}
      testId="rental-item-delete-dialog"
    >
      {body}
    </RentalActionDialog>
  );
}
