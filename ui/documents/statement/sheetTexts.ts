// The words every printed statement shares, whoever the party.
export const STATEMENT_SHEET_TEXTS = Object.freeze({
  businessFallback: "نام کسب و کار",
  phoneLine: (phone: string) => `تلفن: ${phone}`,
  addressLine: (address: string) => `آدرس: ${address}`,
  dateLine: (date: string) => `تاریخ: ${date}`,
  pageLine: (n: string, of: string) => `صفحه ${n} از ${of}`,
  periodLine: (from: string, to: string) => `دوره: ${from || "ابتدا"} تا ${to || "انتها"}`,
  columns: { seq: "#", description: "شرح", date: "تاریخ", quantity: "تعداد", unitPrice: "قیمت واحد", amount: "مبلغ", balance: "مانده" },
  instalmentMark: " - اقساطی",
  settled: "تسویه",
});
