// The rental contract and receipt sheets for the desktop window: "?sheet=contract|receipt". A
// contract of three months with two receipts is stored through the data layer, then its print
// dialog opens. Ready once the records are stored and the fonts have loaded.
import { useEffect, useRef, useState } from "react";
import { addRental, addRentalItem, addRentalPayment, type RentalReceipt } from "../../data/rentals";
import { RentalPrintDialog, type RentalPrintTarget } from "../../rentals/sheets/RentalPrintDialog";
import { CheckStatus } from "../CheckStatus";

async function storeContract(receiptSheet: boolean): Promise<RentalPrintTarget> {
  const item = await addRentalItem({ name: "سالن همایش", code: "HALL-1", currency: "IRT" });
  if (!("id" in item)) throw new Error("the item was not stored");
  const contract = await addRental({
    number: "1403-007",
    rentalItemId: item.id,
    renterName: "علی رضایی",
    renterPhone: "09121234567",
    rentAmount: 100_000,
    unit: "month",
    interval: 3,
    startDate: "1403/04/01",
    endDate: "1403/07/01",
    deposit: 50_000,
    currency: "IRT",
    notes: "تحویل با کلید و ریموت",
  });
  if (!("id" in contract)) throw new Error("the contract was not stored");
  const receipts: RentalReceipt[] = [];
  for (const [dueDate, amount] of [
    ["1403/04/01", 100_000],
    ["1403/05/01", 60_000],
  ] as const) {
    const receipt = await addRentalPayment({
      rentalId: contract.id,
      dueDate,
      paymentDate: dueDate,
      amount,
      currency: "IRT",
      method: "نقدی",
    });
    if (!("id" in receipt)) throw new Error("a receipt was not stored");
    receipts.push(receipt);
  }
  return {
    contractId: contract.id,
    number: contract.number,
    renterName: contract.renterName,
    currency: contract.currency,
    receipt: receiptSheet ? receipts[1] : undefined,
  };
}

export default function RentalSheetsCheck() {
  const [target, setTarget] = useState<RentalPrintTarget | null>(null);
  const [fontsReady, setFontsReady] = useState(false);
  const started = useRef(false);

  useEffect(() => {
    if (started.current) return;
    started.current = true;
    const receiptSheet = new URLSearchParams(window.location.search).get("sheet") === "receipt";
    void storeContract(receiptSheet).then(setTarget, (error: unknown) => console.error("Rental check:", error));
  }, []);
  useEffect(() => {
    let live = true;
    void document.fonts.ready.then(() => {
      if (live) setFontsReady(true);
    });
    return () => {
      live = false;
    };
  }, []);

  return (
    <main className="grid gap-4 p-4">
      <RentalPrintDialog target={target} onClose={() => {}} />
      <CheckStatus ready={target !== null && fontsReady} />
    </main>
  );
}
