// The four value and movement slips, as the members of their satellite window families.
#pragma once

namespace orlex::slips {

enum class SlipMember { Reduction, ValueChange, Transfer, Quantity };
inline constexpr SlipMember kSlipMembers[] = {SlipMember::Reduction, SlipMember::ValueChange, SlipMember::Transfer,
                                              SlipMember::Quantity};

}  // namespace orlex::slips
