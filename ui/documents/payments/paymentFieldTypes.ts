// What the payment fields read and write.
import type { PaymentCheque } from "../../data/invoices";

export { formatCurrency, readAmount } from "../../data/format";

export type PaymentChequeLike = PaymentCheque;
