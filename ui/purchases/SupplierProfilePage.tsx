// "/dashboard/purchases/suppliers/supplier?id=": one supplier's details, purchases and account.
import { FilePlus2, ScrollText, Truck } from "lucide-react";
import { useNavigate, useSearchParams } from "react-router";
import { getSupplierById } from "../data/suppliers";
import { PartyProfileFrame } from "../documents/parties/PartyProfileFrame";
import { usePartyRecord } from "../documents/parties/usePartyRecord";
import { EditSupplierDialog } from "../documents/suppliers/EditSupplierDialog";
import { Button } from "../shell/ui/Button";
import { DeleteSupplierDialog } from "./suppliers/DeleteSupplierDialog";
import { newPurchaseAddress, statementAddress, SUPPLIER_LIST_ADDRESS } from "./suppliers/supplierAddresses";
import { SupplierDetailsCard } from "./suppliers/SupplierDetailsCard";
import { SupplierPurchasesTab } from "./suppliers/SupplierPurchasesTab";
import { SUPPLIER_PROFILE_TEXTS as T } from "./suppliers/texts";

export function SupplierProfilePage() {
  const navigate = useNavigate();
  const [params] = useSearchParams();
  const state = usePartyRecord(params.get("id"), getSupplierById);
  return (
    <PartyProfileFrame
      state={state}
      kind="supplier"
      texts={T}
      listAddress={SUPPLIER_LIST_ADDRESS}
      icon={<Truck aria-hidden="true" />}
      testId="supplier-profile"
      actions={(supplier) => (
        <>
          <DeleteSupplierDialog supplier={supplier} size="lg" onSuccess={() => navigate(SUPPLIER_LIST_ADDRESS)} />
          <Button variant="outline" onClick={() => navigate(statementAddress(supplier.id))}>
            <ScrollText aria-hidden="true" />
            {T.statement}
          </Button>
          <EditSupplierDialog supplier={supplier} size="lg" />
          <Button onClick={() => navigate(newPurchaseAddress(supplier.id))}>
            <FilePlus2 aria-hidden="true" />
            {T.newPurchase}
          </Button>
        </>
      )}
      details={(supplier) => <SupplierDetailsCard supplier={supplier} />}
      documents={(supplier) => <SupplierPurchasesTab supplierId={supplier.id} />}
    />
  );
}
