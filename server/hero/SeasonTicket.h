// The Season Ticket: bought like diamonds, and good for a present on each of its days.
#pragma once

namespace qen::server {

class Hero;

/// A ticket bought while another runs starts where that one ends.
void addSeasonTicket(Hero& hero);
/// Today included; 0 without a ticket.
int seasonTicketDays(Hero& hero);

} // namespace qen::server
