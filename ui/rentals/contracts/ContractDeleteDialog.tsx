// Deleting a contract: its receipts are counted first; a contract with receipts is kept.
import { useEffect, useState } from "react";
import type { RentalContract } from "../../data/rentals";
import { RentalActionDialog } from "../RentalActionDialog";
import { CONTRACT_TEXTS as T, ITEM_TEXTS } from "../texts";
import { contractName } from "./contractList";
import type { ContractDeleteOutcome } from "./useContractWrites";

export interface ContractDeleteDialogProps {
  contract: (RentalContract & { itemName: string }) | null;
  onClose: () => void;
  countReceipts: (contract: RentalContract) => Promise<number>;
  remove: (contract: RentalContract) => Promise<ContractDeleteOutcome>;
}

export function ContractDeleteDialog({ contract, onClose, countReceipts, remove }: ContractDeleteDialogProps) {
  const [count, setCount] = useState<number | null>(null);

  useEffect(() => {
    setCount(null);
    if (!contract) return;
    let current = true;
    void countReceipts(contract).then((n) => {
      if (current) setCount(n);
    });
    return () => {
      current = false;
    };
  }, [contract, countReceipts]);

  const name = contract ? contractName(contract) : "";
  const hasReceipts = count !== null && count > 0;

  const confirm = async (): Promise<boolean> => {
    if (!contract) return false;
    const outcome = await remove(contract);
    if (outcome === "has_payments") setCount(Math.max(await countReceipts(contract), 1));
    return outcome === "deleted";
  };

  return (
    <RentalActionDialog
      open={contract !== null}
      onOpenChange={(next) => !next && onClose()}
      title={T.deleteTitle}
      actionLabel={hasReceipts ? null : ITEM_TEXTS.deleteButton}
      busyLabel={ITEM_TEXTS.deleteBusy}
      variant="destructive"
      disabled={count === null}
      onConfirm={confirm}
      testId="rental-contract-delete-dialog"
    >
      <div className="grid gap-2 text-sm">
        {count === null ? (
          <p className="text-muted-foreground">{T.deleteChecking}</p>
        ) : hasReceipts ? (
          <>
            <p>{T.deleteHasReceipts(name, count)}</p>
            <p className="text-destructive">{T.deleteKeepWarning}</p>
          </>
        ) : (
          <>
            <p>{T.deleteQuestion(name)}</p>
            <p className="text-destructive">{ITEM_TEXTS.irreversible}</p>
          </>
        )}
      </div>
    </RentalActionDialog>
  );
}
