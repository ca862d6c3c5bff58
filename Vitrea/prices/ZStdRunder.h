// The rounding strategies. Each rounds a number or an amount in place by one rule.
//
// Halves go away from zero. A double is judged by its decimal text, so 2.675 rounds up although the stored value lies
// just below the half; NaN and infinity stay as they are. An amount is rounded exactly; where the result would not
// fit, it goes toward zero. A negative number of places counts as 0.
#pragma once

#include "Vitrea/framework/ClassIdentity.h"
#include "runtime/ZExchange.h"

class VITREA_API IStdRunder : public IObject {
  VITREA_CLASS(IStdRunder);

 public:
  /// The finer the rule, the higher the number.
  virtual int GetPrecedence() const = 0;
  /// Both always return true.
  virtual bool Runde(double& number) const = 0;
  virtual bool Runde(Z_Currency& amount) const = 0;
  /// Writes the rule's name and places. False, without a message, unless the item is a class item.
  virtual bool ToExchangeItem(Z_ExchangeItem* item, Z_ExchangeContainerInfo* info) const = 0;

 protected:
  bool Describe(Z_ExchangeItem* item, int stellen) const;
};

/// To n decimal places.
class VITREA_API Z_StdRunderAufNkStellen : public IStdRunder {
  VITREA_CLASS(Z_StdRunderAufNkStellen);

 public:
  explicit Z_StdRunderAufNkStellen(int n) : m_Stellen(n) {}

  int GetPrecedence() const override;
  bool Runde(double& number) const override;
  bool Runde(Z_Currency& amount) const override;
  bool ToExchangeItem(Z_ExchangeItem* item, Z_ExchangeContainerInfo*) const override {
    return Describe(item, m_Stellen);
  }

 private:
  int m_Stellen;
};

/// To a multiple of 10 to the power n.
class VITREA_API Z_StdRunderAufVkStellen : public IStdRunder {
  VITREA_CLASS(Z_StdRunderAufVkStellen);

 public:
  explicit Z_StdRunderAufVkStellen(int n) : m_Stellen(n) {}

  int GetPrecedence() const override;
  bool Runde(double& number) const override;
  bool Runde(Z_Currency& amount) const override;
  bool ToExchangeItem(Z_ExchangeItem* item, Z_ExchangeContainerInfo*) const override {
    return Describe(item, m_Stellen);
  }

 private:
  int m_Stellen;
};

/// To a multiple of 0.05, after rounding to two places.
class VITREA_API Z_StdRunderAufXFacheVon0Komma05 : public IStdRunder {
  VITREA_CLASS(Z_StdRunderAufXFacheVon0Komma05);

 public:
  int GetPrecedence() const override { return 5; }
  bool Runde(double& number) const override;
  bool Runde(Z_Currency& amount) const override;
  bool ToExchangeItem(Z_ExchangeItem* item, Z_ExchangeContainerInfo*) const override { return Describe(item, 2); }
};

/// To a multiple of 0.5, after rounding to one place.
class VITREA_API Z_StdRunderAufXFacheVon0Komma5 : public IStdRunder {
  VITREA_CLASS(Z_StdRunderAufXFacheVon0Komma5);

 public:
  int GetPrecedence() const override { return 3; }
  bool Runde(double& number) const override;
  bool Runde(Z_Currency& amount) const override;
  bool ToExchangeItem(Z_ExchangeItem* item, Z_ExchangeContainerInfo*) const override { return Describe(item, 1); }
};

/// Cuts off the decimal places.
class VITREA_API Z_StdRunderOhneNK : public IStdRunder {
  VITREA_CLASS(Z_StdRunderOhneNK);

 public:
  int GetPrecedence() const override { return 0; }
  bool Runde(double& number) const override;
  bool Runde(Z_Currency& amount) const override;
  bool ToExchangeItem(Z_ExchangeItem* item, Z_ExchangeContainerInfo*) const override { return Describe(item, 0); }
};
