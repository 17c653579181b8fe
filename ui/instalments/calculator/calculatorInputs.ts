// The calculator's inputs: what a fresh page starts with and the plan they give.
import { getTodayDate } from "../../data/format";
import { calculatorSchedule, type CalculatorResult, type InterestType } from "../schedule";

export interface CalculatorInputs {
  cashPrice: number;
  advanceAmount: number;
  interestRate: number;
  interestType: InterestType;
  installmentCount: number;
  startDate: string;
  currency: string;
}

export function freshInputs(calendar: string, currency: string, now: Date = new Date()): CalculatorInputs {
  return {
    cashPrice: 0,
    advanceAmount: 0,
    interestRate: 25,
    interestType: "yearly",
    installmentCount: 12,
    startDate: getTodayDate(calendar, now),
    currency,
  };
}

export function calculatorPlan(inputs: CalculatorInputs, calendar: string): CalculatorResult {
  return calculatorSchedule({ ...inputs, startMonthOffset: 1, dateType: calendar });
}
