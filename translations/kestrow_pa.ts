<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pa_IN" sourcelanguage="en">
<context>
    <name>AddMoney</name>
    <message>
        <source>Add Money</source>
        <translation>ਪੈਸੇ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Choose an amount</source>
        <translation>ਰਕਮ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>or type the amount in rupees</source>
        <translation>ਜਾਂ ਰੁਪਏ ਵਿੱਚ ਰਕਮ ਲਿਖੋ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ਰਕਮ</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>ਅੱਗੇ ਵਧੋ</translation>
    </message>
    <message>
        <source>Please Add Valid Amount</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਰਕਮ ਪਾਓ</translation>
    </message>
    <message>
        <source>UPI payment apps are on your phone. Here you can pay by manual UPI transfer: send the amount, then enter the UTR number.</source>
        <translation>UPI ਪੇਮੈਂਟ ਐਪ ਤੁਹਾਡੇ ਫ਼ੋਨ ਵਿੱਚ ਹਨ। ਇੱਥੇ ਤੁਸੀਂ ਮੈਨੂਅਲ UPI ਟ੍ਰਾਂਸਫ਼ਰ ਨਾਲ ਭੁਗਤਾਨ ਕਰ ਸਕਦੇ ਹੋ: ਰਕਮ ਭੇਜੋ, ਫਿਰ UTR ਨੰਬਰ ਪਾਓ।</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>UPI payment apps are on your phone. Please add money from the phone app, or by manual UPI transfer when it is offered.</source>
        <translation>UPI ਪੇਮੈਂਟ ਐਪ ਤੁਹਾਡੇ ਫ਼ੋਨ ਵਿੱਚ ਹਨ। ਕਿਰਪਾ ਕਰਕੇ ਫ਼ੋਨ ਐਪ ਤੋਂ ਪੈਸੇ ਜੋੜੋ, ਜਾਂ ਜਿੱਥੇ ਮਿਲੇ ਉੱਥੇ ਮੈਨੂਅਲ UPI ਟ੍ਰਾਂਸਫ਼ਰ ਨਾਲ।</translation>
    </message>
    <message>
        <source>Internal Error, Please Try After Some Time!</source>
        <translation>ਅੰਦਰੂਨੀ ਗੜਬੜ, ਕਿਰਪਾ ਕਰਕੇ ਕੁਝ ਦੇਰ ਬਾਅਦ ਕੋਸ਼ਿਸ਼ ਕਰੋ!</translation>
    </message>
</context>
<context>
    <name>AlertUI</name>
    <message>
        <source>Leave Table</source>
        <translation>ਟੇਬਲ ਛੱਡੋ</translation>
    </message>
    <message>
        <source>LEAVE</source>
        <translation>ਛੱਡੋ</translation>
    </message>
    <message>
        <source>STAY</source>
        <translation>ਰੁਕੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ਲੌਗ ਆਊਟ</translation>
    </message>
    <message>
        <source>YES</source>
        <translation>ਹਾਂ</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Free Chips</source>
        <translation>ਮੁਫ਼ਤ ਚਿਪਸ</translation>
    </message>
    <message>
        <source>WATCH</source>
        <translation>ਦੇਖੋ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>ਇਜਾਜ਼ਤਾਂ</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <translation>ਇਜਾਜ਼ਤ ਦਿਓ</translation>
    </message>
    <message>
        <source>DENY</source>
        <translation>ਮਨ੍ਹਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ਬਾਹਰ ਨਿਕਲੋ</translation>
    </message>
    <message>
        <source>Are you sure 
 want to logout?</source>
        <translation>ਕੀ ਤੁਸੀਂ ਸੱਚਮੁੱਚ 
 ਲੌਗ ਆਊਟ ਕਰਨਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>Do You Want To Leave This Room?</source>
        <translation>ਕੀ ਤੁਸੀਂ ਇਹ ਰੂਮ ਛੱਡਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>Your Opponent Will Win If You Quit!</source>
        <translation>ਤੁਸੀਂ ਛੱਡੋਗੇ ਤਾਂ ਤੁਹਾਡਾ ਵਿਰੋਧੀ ਜਿੱਤ ਜਾਵੇਗਾ!</translation>
    </message>
    <message>
        <source>Get upto 5000 coins by watching reward video ads!</source>
        <translation>ਇਨਾਮ ਵਾਲੇ ਵੀਡੀਓ ਦੇਖ ਕੇ 5000 ਤੱਕ ਕੌਇਨ ਪਾਓ!</translation>
    </message>
    <message>
        <source>Leave this game? Its moves will be lost.</source>
        <translation>ਇਹ ਖੇਡ ਛੱਡਣੀ ਹੈ? ਇਸ ਦੀਆਂ ਸਾਰੀਆਂ ਚਾਲਾਂ ਮਿਟ ਜਾਣਗੀਆਂ।</translation>
    </message>
</context>
<context>
    <name>BankDetailsScreen</name>
    <message>
        <source>Bank Account</source>
        <translation>ਬੈਂਕ ਖਾਤਾ</translation>
    </message>
    <message>
        <source>Account holder&apos;s name</source>
        <translation>ਖਾਤਾਧਾਰਕ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Bank name</source>
        <translation>ਬੈਂਕ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>ਖਾਤਾ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>Account number again</source>
        <translation>ਖਾਤਾ ਨੰਬਰ ਦੁਬਾਰਾ</translation>
    </message>
    <message>
        <source>IFSC code</source>
        <translation>IFSC ਕੋਡ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please fill all the fileds</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਾਰੀ ਜਾਣਕਾਰੀ ਭਰੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Account number not matched</source>
        <translation>ਖਾਤਾ ਨੰਬਰ ਮੇਲ ਨਹੀਂ ਖਾਂਦਾ</translation>
    </message>
</context>
<context>
    <name>BlockUserAlert</name>
    <message>
        <source>Exit</source>
        <translation>ਬਾਹਰ ਨਿਕਲੋ</translation>
    </message>
</context>
<context>
    <name>BuddiesUI</name>
    <message>
        <source>Buddies</source>
        <translation>ਦੋਸਤ</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>ਔਨਲਾਈਨ</translation>
    </message>
    <message>
        <source>All Friends</source>
        <translation>ਸਾਰੇ ਦੋਸਤ</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>ਬੇਨਤੀਆਂ</translation>
    </message>
    <message>
        <source>No Friends</source>
        <translation>ਕੋਈ ਦੋਸਤ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No Requests</source>
        <translation>ਕੋਈ ਬੇਨਤੀ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>ID: </source>
        <translation>ID: </translation>
    </message>
</context>
<context>
    <name>BuddyReqCell</name>
    <message>
        <source>PRIVATE</source>
        <translation>ਪ੍ਰਾਈਵੇਟ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ਮਨਜ਼ੂਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ਮਨ੍ਹਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Game type: </source>
        <translation>ਗੇਮ ਦੀ ਕਿਸਮ: </translation>
    </message>
    <message>
        <source>Bet Amount:</source>
        <translation>ਦਾਅ ਦੀ ਰਕਮ:</translation>
    </message>
    <message>
        <source>send you buddy request!</source>
        <translation>ਨੇ ਤੁਹਾਨੂੰ ਦੋਸਤ ਬਣਨ ਦੀ ਬੇਨਤੀ ਭੇਜੀ!</translation>
    </message>
</context>
<context>
    <name>CashFeeCallback</name>
    <message>
        <source>Payment Processing...</source>
        <translation>ਭੁਗਤਾਨ ਹੋ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Payment Failed.</source>
        <translation>ਭੁਗਤਾਨ ਨਹੀਂ ਹੋ ਸਕਿਆ।</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
</context>
<context>
    <name>ChangePasswordUI</name>
    <message>
        <source>Password changed</source>
        <translation>ਪਾਸਵਰਡ ਬਦਲ ਗਿਆ</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>ਪਾਸਵਰਡ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Current password</source>
        <translation>ਮੌਜੂਦਾ ਪਾਸਵਰਡ</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>ਨਵਾਂ ਪਾਸਵਰਡ</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>ਨਵੇਂ ਪਾਸਵਰਡ ਦੀ ਪੁਸ਼ਟੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ਪੁਸ਼ਟੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਾਰੀ ਜਾਣਕਾਰੀ ਭਰੋ</translation>
    </message>
    <message>
        <source>Password Doesn&apos;t Matched</source>
        <translation>ਪਾਸਵਰਡ ਮੇਲ ਨਹੀਂ ਖਾਂਦੇ</translation>
    </message>
</context>
<context>
    <name>ChatUI</name>
    <message>
        <source>You</source>
        <translation>ਤੁਸੀਂ</translation>
    </message>
    <message>
        <source>Chat Messages</source>
        <translation>ਚੈਟ ਸੁਨੇਹੇ</translation>
    </message>
    <message>
        <source>Enter text...</source>
        <translation>ਸੁਨੇਹਾ ਲਿਖੋ...</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ਭੇਜੋ</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Ludo and Snake &amp; Ladder, online.</source>
        <translation>Ludo ਅਤੇ ਸੱਪ-ਪੌੜੀ, ਔਨਲਾਈਨ।</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>ਇਹ ਮਦਦ ਦਿਖਾਓ।</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>ਵਰਜਨ ਦਿਖਾਓ।</translation>
    </message>
    <message>
        <source>Read the client&apos;s settings from FILE.</source>
        <translation>ਕਲਾਇੰਟ ਦੀਆਂ ਸੈਟਿੰਗਾਂ FILE ਤੋਂ ਪੜ੍ਹੋ।</translation>
    </message>
    <message>
        <source>Deliver TEXT as an SMS when a code is asked for.</source>
        <translation>ਕੋਡ ਮੰਗੇ ਜਾਣ &apos;ਤੇ TEXT ਨੂੰ SMS ਵਾਂਗ ਭੇਜੋ।</translation>
    </message>
    <message>
        <source>Seconds before that SMS arrives (default 3).</source>
        <translation>ਉਸ SMS ਦੇ ਆਉਣ ਤੋਂ ਪਹਿਲਾਂ ਦੇ ਸਕਿੰਟ (ਡਿਫ਼ਾਲਟ 3)।</translation>
    </message>
    <message>
        <source>Unexpected argument: %1</source>
        <translation>ਅਣਚਾਹਿਆ ਆਰਗੂਮੈਂਟ: %1</translation>
    </message>
    <message>
        <source>--sms-delay needs a number of seconds from 0 to 3600.</source>
        <translation>--sms-delay ਨੂੰ 0 ਤੋਂ 3600 ਤੱਕ ਸਕਿੰਟਾਂ ਦੀ ਗਿਣਤੀ ਚਾਹੀਦੀ ਹੈ।</translation>
    </message>
</context>
<context>
    <name>ContactUs</name>
    <message>
        <source>Contact Us</source>
        <translation>ਸੰਪਰਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>We usually answer within a day.</source>
        <translation>ਅਸੀਂ ਆਮ ਤੌਰ &apos;ਤੇ ਇੱਕ ਦਿਨ ਵਿੱਚ ਜਵਾਬ ਦਿੰਦੇ ਹਾਂ।</translation>
    </message>
    <message>
        <source>Game issue (chat)</source>
        <translation>ਗੇਮ ਦੀ ਸਮੱਸਿਆ (ਚੈਟ)</translation>
    </message>
    <message>
        <source>Deposit issue (chat)</source>
        <translation>ਜਮ੍ਹਾਂ ਦੀ ਸਮੱਸਿਆ (ਚੈਟ)</translation>
    </message>
    <message>
        <source>Messenger</source>
        <translation>ਮੈਸੇਂਜਰ</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>ਈ-ਮੇਲ</translation>
    </message>
</context>
<context>
    <name>DailyBonusUI</name>
    <message>
        <source>Daily Bonus</source>
        <translation>ਰੋਜ਼ਾਨਾ ਬੋਨਸ</translation>
    </message>
    <message>
        <source>SPIN</source>
        <translation>ਘੁਮਾਓ</translation>
    </message>
    <message>
        <source>You won</source>
        <translation>ਤੁਸੀਂ ਜਿੱਤੇ</translation>
    </message>
    <message>
        <source>Day bonus</source>
        <translation>ਦਿਨ ਦਾ ਬੋਨਸ</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>ਕੁੱਲ</translation>
    </message>
    <message>
        <source>COLLECT</source>
        <translation>ਲਓ</translation>
    </message>
    <message>
        <source>Your Daily Spin Ready. Please Tap On Spin And Collect Bonus</source>
        <translation>ਤੁਹਾਡਾ ਰੋਜ਼ਾਨਾ ਸਪਿਨ ਤਿਆਰ ਹੈ। ਸਪਿਨ &apos;ਤੇ ਟੈਪ ਕਰੋ ਅਤੇ ਬੋਨਸ ਲਓ</translation>
    </message>
    <message>
        <source>Collecting your bonus...</source>
        <translation>ਤੁਹਾਡਾ ਬੋਨਸ ਲਿਆ ਜਾ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>The bonus was not collected.</source>
        <translation>ਬੋਨਸ ਜਮ੍ਹਾਂ ਨਹੀਂ ਹੋਇਆ।</translation>
    </message>
    <message>
        <source>No answer from the server yet.</source>
        <translation>ਸਰਵਰ ਤੋਂ ਅਜੇ ਤੱਕ ਕੋਈ ਜਵਾਬ ਨਹੀਂ ਆਇਆ।</translation>
    </message>
    <message>
        <source>Please tap COLLECT again.</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ “ਲਓ” ਦੁਬਾਰਾ ਦਬਾਓ।</translation>
    </message>
</context>
<context>
    <name>DashboardUI</name>
    <message>
        <source>Player</source>
        <translation>ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>LUDO</source>
        <translation>LUDO</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>ਔਨਲਾਈਨ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>QUICK MATCH</source>
        <translation>ਝਟਪਟ ਮੈਚ</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>ਸਮੇਂ ਵਾਲਾ</translation>
    </message>
    <message>
        <source>Score Based</source>
        <translation>ਸਕੋਰ ਵਾਲਾ</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>ਮੁਫ਼ਤ</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>ਬੋਨਸ</translation>
    </message>
    <message>
        <source>Ranks</source>
        <translation>ਰੈਂਕ</translation>
    </message>
    <message>
        <source>Refer</source>
        <translation>ਰੈਫ਼ਰ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ਸ਼ੇਅਰ</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>ਵਾਲਿਟ</translation>
    </message>
    <message>
        <source>More</source>
        <translation>ਹੋਰ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ਬਾਹਰ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ਹੋਮ</translation>
    </message>
    <message>
        <source>Buddies</source>
        <translation>ਦੋਸਤ</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ਵੀਡੀਓ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Store</source>
        <translation>ਸਟੋਰ</translation>
    </message>
    <message>
        <source>No Internet Connection</source>
        <translation>ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>ID : %1</source>
        <translation>ID : %1</translation>
    </message>
    <message>
        <source>Coming Soon</source>
        <translation>ਜਲਦੀ ਆ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message>
        <source>Reward ad have not loaded</source>
        <translation>ਇਨਾਮ ਵਾਲਾ ਇਸ਼ਤਿਹਾਰ ਅਜੇ ਲੋਡ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>1 Pawn</source>
        <translation>1 ਗੋਟੀ</translation>
    </message>
    <message>
        <source>%1 Pawns</source>
        <translation>%1 ਗੋਟੀਆਂ</translation>
    </message>
    <message>
        <source>Play With Friends</source>
        <translation>ਦੋਸਤਾਂ ਨਾਲ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>ਸੱਪ-ਪੌੜੀ</translation>
    </message>
    <message>
        <source>Pass N Play</source>
        <translation>ਵਾਰੀ-ਵਾਰੀ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Play Ground</source>
        <translation>ਪਲੇ ਗਰਾਊਂਡ</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>ਖਿਡਾਰੀ: %1</translation>
    </message>
</context>
<context>
    <name>Dispatcher</name>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Request placed successfully</source>
        <translation>ਬੇਨਤੀ ਭੇਜ ਦਿੱਤੀ ਗਈ</translation>
    </message>
    <message>
        <source>Internal Error, Please Try After Some Time!</source>
        <translation>ਅੰਦਰੂਨੀ ਗੜਬੜ, ਕਿਰਪਾ ਕਰਕੇ ਕੁਝ ਦੇਰ ਬਾਅਦ ਕੋਸ਼ਿਸ਼ ਕਰੋ!</translation>
    </message>
    <message>
        <source>Profile picture changed</source>
        <translation>ਪ੍ਰੋਫ਼ਾਈਲ ਫ਼ੋਟੋ ਬਦਲ ਗਈ</translation>
    </message>
</context>
<context>
    <name>DownloadPopup</name>
    <message>
        <source>Update</source>
        <translation>ਅੱਪਡੇਟ</translation>
    </message>
    <message>
        <source>Update Now</source>
        <translation>ਹੁਣੇ ਅੱਪਡੇਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>ਹੁਣੇ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>We suggest you to upgrade the new version for improved gameplay and crash-free experiences.</source>
        <translation>ਵਧੀਆ ਗੇਮਪਲੇ ਅਤੇ ਬਿਨਾਂ ਰੁਕਾਵਟ ਖੇਡ ਲਈ ਨਵਾਂ ਵਰਜ਼ਨ ਡਾਊਨਲੋਡ ਕਰੋ।</translation>
    </message>
</context>
<context>
    <name>ForgotPassword</name>
    <message>
        <source>Reset Password</source>
        <translation>ਪਾਸਵਰਡ ਰੀਸੈੱਟ ਕਰੋ</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP ਲਓ</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 ਅੰਕਾਂ ਦਾ ਕੋਡ</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>ਪੁਸ਼ਟੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>New password</source>
        <translation>ਨਵਾਂ ਪਾਸਵਰਡ</translation>
    </message>
    <message>
        <source>Confirm new password</source>
        <translation>ਨਵੇਂ ਪਾਸਵਰਡ ਦੀ ਪੁਸ਼ਟੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Please Enter Mobile Number</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਮੋਬਾਈਲ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਾਰੀ ਜਾਣਕਾਰੀ ਭਰੋ</translation>
    </message>
    <message>
        <source>Password Doesn&apos;t Matched</source>
        <translation>ਪਾਸਵਰਡ ਮੇਲ ਨਹੀਂ ਖਾਂਦੇ</translation>
    </message>
</context>
<context>
    <name>FreeChips</name>
    <message>
        <source>Free Chips</source>
        <translation>ਮੁਫ਼ਤ ਚਿਪਸ</translation>
    </message>
    <message>
        <source>You do not have enough chips for this table.</source>
        <translation>ਇਸ ਟੇਬਲ ਲਈ ਤੁਹਾਡੇ ਕੋਲ ਕਾਫ਼ੀ ਚਿਪਸ ਨਹੀਂ ਹਨ।</translation>
    </message>
    <message>
        <source>Your chips</source>
        <translation>ਤੁਹਾਡੇ ਚਿਪਸ</translation>
    </message>
    <message>
        <source>Get Free Chips</source>
        <translation>ਮੁਫ਼ਤ ਚਿਪਸ ਲਓ</translation>
    </message>
</context>
<context>
    <name>FriendsTablePopup</name>
    <message>
        <source>Create</source>
        <translation>ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>ਜੁੜੋ</translation>
    </message>
    <message>
        <source>Entry Fee</source>
        <translation>ਐਂਟਰੀ ਫ਼ੀਸ</translation>
    </message>
    <message>
        <source>CREATE</source>
        <translation>ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Enter the room code your friend shared</source>
        <translation>ਦੋਸਤ ਦਾ ਭੇਜਿਆ ਰੂਮ ਕੋਡ ਪਾਓ</translation>
    </message>
    <message>
        <source>Room code</source>
        <translation>ਰੂਮ ਕੋਡ</translation>
    </message>
    <message>
        <source>JOIN</source>
        <translation>ਜੁੜੋ</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>ਸੱਦੋ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Comming Soon</source>
        <translation>ਜਲਦੀ ਆ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message>
        <source>Not enough chips for a higher entry fee</source>
        <translation>ਵੱਧ ਐਂਟਰੀ ਫ਼ੀਸ ਲਈ ਕਾਫ਼ੀ ਚਿਪਸ ਨਹੀਂ ਹਨ</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>ਲੱਭੋ</translation>
    </message>
</context>
<context>
    <name>GS</name>
    <message>
        <source>Not enough chips for this table</source>
        <translation>ਇਸ ਟੇਬਲ ਲਈ ਕਾਫ਼ੀ ਚਿਪਸ ਨਹੀਂ ਹਨ</translation>
    </message>
    <message>
        <source>Notice!</source>
        <translation>ਸੂਚਨਾ!</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>You have successfully added %1 to your wallet</source>
        <translation>ਤੁਹਾਡੇ ਵਾਲਿਟ ਵਿੱਚ %1 ਜੁੜ ਗਏ</translation>
    </message>
    <message>
        <source>Copied Success</source>
        <translation>ਕਾਪੀ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Your Daily Spin Ready. Please Tap On Spin And Collect Bonus</source>
        <translation>ਤੁਹਾਡਾ ਰੋਜ਼ਾਨਾ ਸਪਿਨ ਤਿਆਰ ਹੈ। ਸਪਿਨ &apos;ਤੇ ਟੈਪ ਕਰੋ ਅਤੇ ਬੋਨਸ ਲਓ</translation>
    </message>
    <message>
        <source>Back Button action cannot be performed here</source>
        <translation>ਇੱਥੇ ਪਿੱਛੇ ਜਾਣ ਵਾਲਾ ਬਟਨ ਕੰਮ ਨਹੀਂ ਕਰਦਾ</translation>
    </message>
    <message>
        <source>The table ended while you were away</source>
        <translation>ਤੁਹਾਡੇ ਜਾਣ ਤੋਂ ਬਾਅਦ ਇਹ ਟੇਬਲ ਖ਼ਤਮ ਹੋ ਗਈ</translation>
    </message>
    <message>
        <source>Your Bonus Will Available After
%1</source>
        <translation>ਤੁਹਾਡਾ ਬੋਨਸ ਇੰਨੇ ਸਮੇਂ ਬਾਅਦ ਮਿਲੇਗਾ
%1</translation>
    </message>
</context>
<context>
    <name>GameUI</name>
    <message>
        <source>Game</source>
        <translation>ਗੇਮ</translation>
    </message>
    <message>
        <source>Pass and play</source>
        <translation>ਵਾਰੀ-ਵਾਰੀ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Against computer</source>
        <translation>ਕੰਪਿਊਟਰ ਨਾਲ</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>ਤੁਹਾਡਾ ਰੰਗ</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ਸ਼ੇਅਰ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ਹੋਮ</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>ਇਹ ਗੇਮ ਛੱਡਣੀ ਹੈ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>ਹਾਂ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Chips: %1</source>
        <translation>ਚਿਪਸ: %1</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>ਗੇਮ ਖ਼ਤਮ</translation>
    </message>
</context>
<context>
    <name>InviteUI</name>
    <message>
        <source>Invite Friends</source>
        <translation>ਦੋਸਤਾਂ ਨੂੰ ਸੱਦੋ</translation>
    </message>
    <message>
        <source>No Friends</source>
        <translation>ਕੋਈ ਦੋਸਤ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Search user name</source>
        <translation>ਯੂਜ਼ਰ ਨਾਮ ਲੱਭੋ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>ਲੱਭੋ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>ਚੁਣੋ</translation>
    </message>
</context>
<context>
    <name>KYCUI</name>
    <message>
        <source>Verify Identity</source>
        <translation>ਪਛਾਣ ਦੀ ਪੁਸ਼ਟੀ</translation>
    </message>
    <message>
        <source>Aadhaar number</source>
        <translation>ਆਧਾਰ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>12-digit number</source>
        <translation>12 ਅੰਕਾਂ ਦਾ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP ਲਓ</translation>
    </message>
    <message>
        <source>Ask for the OTP first; it comes to the mobile number on your Aadhaar.</source>
        <translation>ਪਹਿਲਾਂ OTP ਮੰਗੋ; ਇਹ ਆਧਾਰ ਵਾਲੇ ਮੋਬਾਈਲ &apos;ਤੇ ਆਵੇਗਾ।</translation>
    </message>
    <message>
        <source>OTP</source>
        <translation>OTP</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6 ਅੰਕਾਂ ਦਾ ਕੋਡ</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Document upload is not offered here yet.</source>
        <translation>ਇੱਥੇ ਅਜੇ ਦਸਤਾਵੇਜ਼ ਅੱਪਲੋਡ ਨਹੀਂ ਹੋ ਸਕਦੇ।</translation>
    </message>
    <message>
        <source>Upload a document instead</source>
        <translation>ਇਸ ਦੀ ਥਾਂ ਦਸਤਾਵੇਜ਼ ਅੱਪਲੋਡ ਕਰੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Please enter valid Adhaar number</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਆਧਾਰ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Please ask for the OTP first</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਪਹਿਲਾਂ OTP ਮੰਗੋ</translation>
    </message>
    <message>
        <source>Please enter valid OTP</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ OTP ਪਾਓ</translation>
    </message>
</context>
<context>
    <name>LPlayUI</name>
    <message>
        <source>New game starts shortly</source>
        <translation>ਨਵੀਂ ਗੇਮ ਜਲਦੀ ਸ਼ੁਰੂ ਹੋਵੇਗੀ</translation>
    </message>
    <message>
        <source>Winner gets</source>
        <translation>ਜੇਤੂ ਨੂੰ ਮਿਲੇਗਾ</translation>
    </message>
    <message>
        <source>version: %1</source>
        <translation>ਵਰਜ਼ਨ: %1</translation>
    </message>
    <message>
        <source>Time Out! You lost a life</source>
        <translation>ਸਮਾਂ ਖ਼ਤਮ! ਤੁਹਾਡੀ ਇੱਕ ਜਾਨ ਗਈ</translation>
    </message>
    <message>
        <source>Time Up!</source>
        <translation>ਸਮਾਂ ਖ਼ਤਮ!</translation>
    </message>
    <message>
        <source>WATCHING</source>
        <translation>ਦੇਖ ਰਹੇ ਹੋ</translation>
    </message>
    <message>
        <source>Not happy? Roll again with diamonds</source>
        <translation>ਪਸੰਦ ਨਹੀਂ ਆਇਆ? ਡਾਇਮੰਡ ਨਾਲ ਦੁਬਾਰਾ ਪਾਸਾ ਸੁੱਟੋ</translation>
    </message>
    <message>
        <source>Game Id : %1</source>
        <translation>ਗੇਮ ID : %1</translation>
    </message>
    <message>
        <source>Code - %1</source>
        <translation>ਕੋਡ - %1</translation>
    </message>
    <message>
        <source>Please Waiting For Other Players</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਦੂਜੇ ਖਿਡਾਰੀਆਂ ਦੀ ਉਡੀਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Game Starting In %1 Seconds</source>
        <translation>ਗੇਮ %1 ਸਕਿੰਟਾਂ ਵਿੱਚ ਸ਼ੁਰੂ ਹੋਵੇਗੀ</translation>
    </message>
    <message>
        <source>Private code coppied</source>
        <translation>ਪ੍ਰਾਈਵੇਟ ਕੋਡ ਕਾਪੀ ਹੋ ਗਿਆ</translation>
    </message>
</context>
<context>
    <name>LSubPlayer</name>
    <message>
        <source>AUTO</source>
        <translation>ਆਟੋ</translation>
    </message>
</context>
<context>
    <name>LeaderboardUI</name>
    <message>
        <source>Leaderboard</source>
        <translation>ਲੀਡਰਬੋਰਡ</translation>
    </message>
    <message>
        <source>No records</source>
        <translation>ਕੋਈ ਰਿਕਾਰਡ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Top Earners</source>
        <translation>ਸਭ ਤੋਂ ਵੱਧ ਕਮਾਉਣ ਵਾਲੇ</translation>
    </message>
    <message>
        <source>Win To Loss Ratio</source>
        <translation>ਜਿੱਤ-ਹਾਰ ਅਨੁਪਾਤ</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>ਰੋਜ਼ਾਨਾ</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>ਹਫ਼ਤਾਵਾਰੀ</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>ਮਹੀਨਾਵਾਰ</translation>
    </message>
</context>
<context>
    <name>ListPopup</name>
    <message>
        <source>Nothing here yet</source>
        <translation>ਇੱਥੇ ਅਜੇ ਕੁਝ ਨਹੀਂ ਹੈ</translation>
    </message>
</context>
<context>
    <name>LiveRoomUI</name>
    <message>
        <source>Live Rooms</source>
        <translation>ਲਾਈਵ ਰੂਮ</translation>
    </message>
    <message>
        <source>No rooms are running</source>
        <translation>ਅਜੇ ਕੋਈ ਰੂਮ ਨਹੀਂ ਚੱਲ ਰਿਹਾ</translation>
    </message>
    <message>
        <source>Chips: %1</source>
        <translation>ਚਿਪਸ: %1</translation>
    </message>
    <message>
        <source>Score Based</source>
        <translation>ਸਕੋਰ ਵਾਲਾ</translation>
    </message>
    <message>
        <source>Time Based</source>
        <translation>ਸਮੇਂ ਵਾਲਾ</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>ਜੁੜੋ</translation>
    </message>
    <message>
        <source>Runnig</source>
        <translation>ਚੱਲ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message>
        <source>Winning %1</source>
        <translation>ਜਿੱਤਣ &apos;ਤੇ %1</translation>
    </message>
</context>
<context>
    <name>LobbyMenu</name>
    <message>
        <source>Menu</source>
        <translation>ਮੀਨੂ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>ਸੂਚਨਾਵਾਂ</translation>
    </message>
    <message>
        <source>Buddy Requests</source>
        <translation>ਦੋਸਤੀ ਦੀਆਂ ਬੇਨਤੀਆਂ</translation>
    </message>
    <message>
        <source>Play Ground</source>
        <translation>ਪਲੇ ਗਰਾਊਂਡ</translation>
    </message>
    <message>
        <source>Table Requests</source>
        <translation>ਟੇਬਲ ਬੇਨਤੀਆਂ</translation>
    </message>
    <message>
        <source>Live Rooms</source>
        <translation>ਲਾਈਵ ਰੂਮ</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>ਲੀਡਰਬੋਰਡ</translation>
    </message>
    <message>
        <source>Tutorial Videos</source>
        <translation>ਸਿੱਖਣ ਵਾਲੇ ਵੀਡੀਓ</translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation>ਕਿਵੇਂ ਖੇਡੀਏ</translation>
    </message>
    <message>
        <source>Contact Us</source>
        <translation>ਸੰਪਰਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
</context>
<context>
    <name>LocalizationData</name>
    <message>
        <source>Are you sure?</source>
        <comment>Alert.Areyousure</comment>
        <translation>ਕੀ ਤੁਹਾਨੂੰ ਯਕੀਨ ਹੈ?</translation>
    </message>
    <message>
        <source>Are you sure you want to leave?</source>
        <comment>Alert.AreyousureLeave</comment>
        <translation>ਕੀ ਤੁਸੀਂ ਸੱਚਮੁੱਚ ਛੱਡਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>You want to quit the game?</source>
        <comment>Alert.Youwanttoquitthegame</comment>
        <translation>ਤੁਸੀਂ ਖੇਡ ਛੱਡਣਾ ਚਾਹੁੰਦੇ ਹੋ?</translation>
    </message>
    <message>
        <source>Please check your internet connection.</source>
        <comment>Alert.Pleasecheckyour</comment>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣਾ ਇੰਟਰਨੈੱਟ ਕਨੈਕਸ਼ਨ ਜਾਂਚੋ।</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>Alert.OK</comment>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>NO</source>
        <comment>Alert.NO</comment>
        <translation>ਨਹੀਂ</translation>
    </message>
    <message>
        <source>YES</source>
        <comment>Alert.YES</comment>
        <translation>ਹਾਂ</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <comment>Alert.WatchVideo</comment>
        <translation>ਵੀਡੀਓ ਦੇਖੋ</translation>
    </message>
    <message>
        <source>Watch a video and get free chips!</source>
        <comment>Alert.Watchvideoandgetfreechips</comment>
        <translation>ਵੀਡੀਓ ਦੇਖੋ ਅਤੇ ਮੁਫ਼ਤ ਚਿਪਸ ਪਾਓ!</translation>
    </message>
    <message>
        <source>WATCH</source>
        <comment>Alert.Watch</comment>
        <translation>ਦੇਖੋ</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <comment>Alert.Cancel</comment>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <comment>Alert.alert</comment>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Your remove-ads purchase was restored successfully.</source>
        <comment>Alert.Yourremoveadspurchasesubscriptionrestoresuccessfully</comment>
        <translation>ਇਸ਼ਤਿਹਾਰ ਹਟਾਉਣ ਦੀ ਤੁਹਾਡੀ ਖਰੀਦ ਸਫਲਤਾਪੂਰਵਕ ਬਹਾਲ ਹੋ ਗਈ ਹੈ।</translation>
    </message>
    <message>
        <source>You have already subscribed to remove ads.</source>
        <comment>Alert.Youhavealreadysubscriberemoveads</comment>
        <translation>ਤੁਸੀਂ ਪਹਿਲਾਂ ਹੀ ਇਸ਼ਤਿਹਾਰ ਹਟਾਉਣ ਦੀ ਮੈਂਬਰਸ਼ਿਪ ਲੈ ਚੁੱਕੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Oops! You have not purchased any pack.</source>
        <comment>Alert.OoppsYouhavenotpurchaseanypack</comment>
        <translation>ਓਹੋ! ਤੁਸੀਂ ਅਜੇ ਕੋਈ ਪੈਕ ਨਹੀਂ ਖਰੀਦਿਆ।</translation>
    </message>
    <message>
        <source>You have already subscribed to remove ads. Please restore it.</source>
        <comment>Alert.YouhavealreadysubscriberemoveadsPleaserestoreit</comment>
        <translation>ਤੁਸੀਂ ਪਹਿਲਾਂ ਹੀ ਇਸ਼ਤਿਹਾਰ ਹਟਾਉਣ ਦੀ ਮੈਂਬਰਸ਼ਿਪ ਲੈ ਚੁੱਕੇ ਹੋ। ਕਿਰਪਾ ਕਰਕੇ ਇਸਨੂੰ ਬਹਾਲ ਕਰੋ।</translation>
    </message>
    <message>
        <source>CONTINUE</source>
        <comment>Alert.Continue</comment>
        <translation>ਜਾਰੀ ਰੱਖੋ</translation>
    </message>
    <message>
        <source>Microphone and camera permissions are needed for the best experience.</source>
        <comment>Alert.MicrophoneCamerapermissionsaremandatoryforbetteruserexperiences</comment>
        <translation>ਵਧੀਆ ਤਜਰਬੇ ਲਈ ਮਾਈਕ੍ਰੋਫ਼ੋਨ ਅਤੇ ਕੈਮਰੇ ਦੀ ਇਜਾਜ਼ਤ ਲਾਜ਼ਮੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Permissions</source>
        <comment>Alert.Permissions</comment>
        <translation>ਇਜਾਜ਼ਤਾਂ</translation>
    </message>
    <message>
        <source>Allow access to continue.</source>
        <comment>Alert.msg1</comment>
        <translation>ਜਾਰੀ ਰੱਖਣ ਲਈ ਇਜਾਜ਼ਤ ਦਿਓ।</translation>
    </message>
    <message>
        <source>You can change this later in Settings.</source>
        <comment>Alert.msg2</comment>
        <translation>ਤੁਸੀਂ ਇਸਨੂੰ ਬਾਅਦ ਵਿੱਚ ਸੈਟਿੰਗਾਂ ਵਿੱਚ ਬਦਲ ਸਕਦੇ ਹੋ।</translation>
    </message>
    <message>
        <source>Permission was denied.</source>
        <comment>Alert.msg3</comment>
        <translation>ਇਜਾਜ਼ਤ ਨਹੀਂ ਦਿੱਤੀ ਗਈ।</translation>
    </message>
    <message>
        <source>ALLOW</source>
        <comment>Alert.Allow</comment>
        <translation>ਇਜਾਜ਼ਤ ਦਿਓ</translation>
    </message>
    <message>
        <source>DENY</source>
        <comment>Alert.Deny</comment>
        <translation>ਇਨਕਾਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>BUDDIES</source>
        <comment>dashboard.BUDDIES</comment>
        <translation>ਦੋਸਤ</translation>
    </message>
    <message>
        <source>LEADERBOARD</source>
        <comment>dashboard.LEADERBOARD</comment>
        <translation>ਲੀਡਰਬੋਰਡ</translation>
    </message>
    <message>
        <source>RATE</source>
        <comment>dashboard.RATE</comment>
        <translation>ਰੇਟਿੰਗ ਦਿਓ</translation>
    </message>
    <message>
        <source>SHARE</source>
        <comment>dashboard.SHARE</comment>
        <translation>ਸਾਂਝਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>FREE SPIN</source>
        <comment>dashboard.FREESPIN</comment>
        <translation>ਮੁਫ਼ਤ ਸਪਿਨ</translation>
    </message>
    <message>
        <source>READY IN</source>
        <comment>dashboard.READYIN</comment>
        <translation>ਤਿਆਰ ਹੋਵੇਗਾ</translation>
    </message>
    <message>
        <source>GET CHIPS</source>
        <comment>dashboard.GETCHIPS</comment>
        <translation>ਚਿਪਸ ਲਓ</translation>
    </message>
    <message>
        <source>Searching for a player…</source>
        <comment>playing.Searchingforaplayer</comment>
        <translation>ਖਿਡਾਰੀ ਦੀ ਖੋਜ ਹੋ ਰਹੀ ਹੈ…</translation>
    </message>
    <message>
        <source>Game starting in {0} seconds</source>
        <comment>playing.GamestartinginXseconD</comment>
        <translation>ਖੇਡ {0} ਸਕਿੰਟਾਂ ਵਿੱਚ ਸ਼ੁਰੂ ਹੋਵੇਗੀ</translation>
    </message>
    <message>
        <source>Wait for the next round</source>
        <comment>playing.Waitforthenextround</comment>
        <translation>ਅਗਲੇ ਦੌਰ ਦੀ ਉਡੀਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Collecting boot amount</source>
        <comment>playing.Collectingbootamount</comment>
        <translation>ਬੂਟ ਰਕਮ ਲਈ ਜਾ ਰਹੀ ਹੈ</translation>
    </message>
    <message>
        <source>Dealing the cards</source>
        <comment>playing.Dealingthecards</comment>
        <translation>ਪੱਤੇ ਵੰਡੇ ਜਾ ਰਹੇ ਹਨ</translation>
    </message>
    <message>
        <source>Bet</source>
        <comment>playing.Bet</comment>
        <translation>ਦਾਅ</translation>
    </message>
    <message>
        <source>Tokens</source>
        <comment>playing.Tokens</comment>
        <translation>ਟੋਕਨ</translation>
    </message>
    <message>
        <source>WAITING</source>
        <comment>playing.WAITING</comment>
        <translation>ਉਡੀਕ</translation>
    </message>
    <message>
        <source>SHOP</source>
        <comment>store.SHOP</comment>
        <translation>ਦੁਕਾਨ</translation>
    </message>
    <message>
        <source>No list available</source>
        <comment>store.Nolistavailable</comment>
        <translation>ਕੋਈ ਸੂਚੀ ਉਪਲਬਧ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>GET FREE CHIPS</source>
        <comment>store.GETFREECHIPS</comment>
        <translation>ਮੁਫ਼ਤ ਚਿਪਸ ਲਓ</translation>
    </message>
    <message>
        <source>BUDDIES</source>
        <comment>buddies.BUDDIES</comment>
        <translation>ਦੋਸਤ</translation>
    </message>
    <message>
        <source>ONLINE</source>
        <comment>buddies.ONLINE</comment>
        <translation>ਔਨਲਾਈਨ</translation>
    </message>
    <message>
        <source>ALL FRIENDS</source>
        <comment>buddies.ALLFRIENDS</comment>
        <translation>ਸਾਰੇ ਦੋਸਤ</translation>
    </message>
    <message>
        <source>REQUESTS</source>
        <comment>buddies.REQUESTS</comment>
        <translation>ਬੇਨਤੀਆਂ</translation>
    </message>
    <message>
        <source>BLOCK</source>
        <comment>buddies.BLOCK</comment>
        <translation>ਬਲੌਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>UNBLOCK</source>
        <comment>buddies.UNBLOCK</comment>
        <translation>ਅਨਬਲੌਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>No buddies yet</source>
        <comment>buddies.NoBuddies</comment>
        <translation>ਅਜੇ ਕੋਈ ਦੋਸਤ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No buddies online</source>
        <comment>buddies.NoOnlineBuddies</comment>
        <translation>ਕੋਈ ਦੋਸਤ ਔਨਲਾਈਨ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>No requests</source>
        <comment>buddies.NoRequests</comment>
        <translation>ਕੋਈ ਬੇਨਤੀ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>ACCEPT</source>
        <comment>buddies.ACCEPT</comment>
        <translation>ਸਵੀਕਾਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>DECLINE</source>
        <comment>buddies.DECLINE</comment>
        <translation>ਅਸਵੀਕਾਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>TOP EARNERS</source>
        <comment>leaderboard.TOPEARNERS</comment>
        <translation>ਸਭ ਤੋਂ ਵੱਧ ਕਮਾਉਣ ਵਾਲੇ</translation>
    </message>
    <message>
        <source>WIN/LOSS RATIO</source>
        <comment>leaderboard.WINTOLOSSRATIO</comment>
        <translation>ਜਿੱਤ/ਹਾਰ ਅਨੁਪਾਤ</translation>
    </message>
    <message>
        <source>No records</source>
        <comment>leaderboard.NoRecords</comment>
        <translation>ਕੋਈ ਰਿਕਾਰਡ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>CHAT MESSAGES</source>
        <comment>chat.CHATMESSAGES</comment>
        <translation>ਚੈਟ ਸੁਨੇਹੇ</translation>
    </message>
    <message>
        <source>Enter text…</source>
        <comment>chat.Entertext</comment>
        <translation>ਸੁਨੇਹਾ ਲਿਖੋ…</translation>
    </message>
    <message>
        <source>SEND</source>
        <comment>chat.SEND</comment>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>INVITE FRIENDS</source>
        <comment>chat.INVITEFRIENDS</comment>
        <translation>ਦੋਸਤਾਂ ਨੂੰ ਸੱਦਾ ਦਿਓ</translation>
    </message>
    <message>
        <source>No friends to invite</source>
        <comment>chat.NoFriends</comment>
        <translation>ਸੱਦਾ ਦੇਣ ਲਈ ਕੋਈ ਦੋਸਤ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Search username</source>
        <comment>chat.searchusername</comment>
        <translation>ਵਰਤੋਂਕਾਰ ਨਾਮ ਖੋਜੋ</translation>
    </message>
    <message>
        <source>Gifts</source>
        <comment>chat.Gifts</comment>
        <translation>ਤੋਹਫ਼ੇ</translation>
    </message>
    <message>
        <source>Send Gift</source>
        <comment>chat.SendGift</comment>
        <translation>ਤੋਹਫ਼ਾ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Send Gift to All</source>
        <comment>chat.SendGifttoAll</comment>
        <translation>ਸਾਰਿਆਂ ਨੂੰ ਤੋਹਫ਼ਾ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Games Played</source>
        <comment>profile.GamePlayed</comment>
        <translation>ਖੇਡੀਆਂ ਖੇਡਾਂ</translation>
    </message>
    <message>
        <source>Games Won</source>
        <comment>profile.GameWon</comment>
        <translation>ਜਿੱਤੀਆਂ ਖੇਡਾਂ</translation>
    </message>
    <message>
        <source>Audio</source>
        <comment>profile.Audio</comment>
        <translation>ਆਡੀਓ</translation>
    </message>
    <message>
        <source>Video</source>
        <comment>profile.Video</comment>
        <translation>ਵੀਡੀਓ</translation>
    </message>
    <message>
        <source>REMOVE BUDDY</source>
        <comment>profile.REMOVEBUDDY</comment>
        <translation>ਦੋਸਤ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>ADD BUDDY</source>
        <comment>profile.ADDBUDDY</comment>
        <translation>ਦੋਸਤ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>UPDATE PROFILE PICTURE</source>
        <comment>profile.UPDATEPROFILEPICTURE</comment>
        <translation>ਪ੍ਰੋਫ਼ਾਈਲ ਤਸਵੀਰ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>CAMERA</source>
        <comment>profile.CAMERA</comment>
        <translation>ਕੈਮਰਾ</translation>
    </message>
    <message>
        <source>GALLERY</source>
        <comment>profile.GALLERY</comment>
        <translation>ਗੈਲਰੀ</translation>
    </message>
    <message>
        <source>REPORT ISSUE</source>
        <comment>profile.REPORTISSUE</comment>
        <translation>ਸਮੱਸਿਆ ਦੱਸੋ</translation>
    </message>
    <message>
        <source>Camera Mask</source>
        <comment>profile.CameraMask</comment>
        <translation>ਕੈਮਰਾ ਮਾਸਕ</translation>
    </message>
    <message>
        <source>Abusive Language</source>
        <comment>profile.AbusingLanguage</comment>
        <translation>ਅਪਮਾਨਜਨਕ ਭਾਸ਼ਾ</translation>
    </message>
    <message>
        <source>Spam</source>
        <comment>profile.Spam</comment>
        <translation>ਸਪੈਮ</translation>
    </message>
    <message>
        <source>Obscene Content</source>
        <comment>profile.Porn</comment>
        <translation>ਅਸ਼ਲੀਲ ਸਮੱਗਰੀ</translation>
    </message>
    <message>
        <source>Language</source>
        <comment>settings.Langauge</comment>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
    <message>
        <source>Log Out</source>
        <comment>settings.LogOut</comment>
        <translation>ਲੌਗ ਆਉਟ</translation>
    </message>
    <message>
        <source>Sound</source>
        <comment>settings.Sound</comment>
        <translation>ਆਵਾਜ਼</translation>
    </message>
    <message>
        <source>Vibrate</source>
        <comment>settings.Vibrate</comment>
        <translation>ਕੰਬਣੀ</translation>
    </message>
    <message>
        <source>Version</source>
        <comment>settings.Version</comment>
        <translation>ਸੰਸਕਰਣ</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <comment>settings.SETTINGS</comment>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message>
        <source>Remove Ads</source>
        <comment>settings.RemoveAds</comment>
        <translation>ਇਸ਼ਤਿਹਾਰ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Restore Purchase</source>
        <comment>settings.RestoreAds</comment>
        <translation>ਖਰੀਦ ਬਹਾਲ ਕਰੋ</translation>
    </message>
    <message>
        <source>Create Table</source>
        <comment>privateTable.CreateTable</comment>
        <translation>ਟੇਬਲ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Join Table</source>
        <comment>privateTable.JoinTable</comment>
        <translation>ਟੇਬਲ ਵਿੱਚ ਸ਼ਾਮਲ ਹੋਵੋ</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>privateTable.Close</comment>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>SELECT TABLE</source>
        <comment>privateTable.SELECTTABLE</comment>
        <translation>ਟੇਬਲ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Buy-in amount</source>
        <comment>privateTable.Buyinamount</comment>
        <translation>ਦਾਖ਼ਲਾ ਰਕਮ</translation>
    </message>
    <message>
        <source>PLAYER</source>
        <comment>privateTable.PLAYER</comment>
        <translation>ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>ENTER PRIVATE TABLE CODE</source>
        <comment>privateTable.ENTERPRIVATETABLECODE</comment>
        <translation>ਨਿੱਜੀ ਟੇਬਲ ਕੋਡ ਦਰਜ ਕਰੋ</translation>
    </message>
    <message>
        <source>Welcome</source>
        <comment>welCome.Welcome</comment>
        <translation>ਜੀ ਆਇਆਂ ਨੂੰ</translation>
    </message>
    <message>
        <source>Roll the dice, race your pawns home and win!</source>
        <comment>welCome.msg</comment>
        <translation>ਪਾਸਾ ਸੁੱਟੋ, ਆਪਣੀਆਂ ਗੋਟੀਆਂ ਘਰ ਪਹੁੰਚਾਓ ਅਤੇ ਜਿੱਤੋ!</translation>
    </message>
</context>
<context>
    <name>LogViewer</name>
    <message>
        <source>Log</source>
        <translation>ਲੌਗ</translation>
    </message>
</context>
<context>
    <name>LoginUI</name>
    <message>
        <source>Login with Mobile Number</source>
        <translation>ਮੋਬਾਈਲ ਨੰਬਰ ਨਾਲ ਲੌਗਇਨ ਕਰੋ</translation>
    </message>
    <message>
        <source>Register with E-mail</source>
        <translation>ਈ-ਮੇਲ ਨਾਲ ਰਜਿਸਟਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Play fair, have fun. Your number is only used to sign you in.</source>
        <translation>ਇਮਾਨਦਾਰੀ ਨਾਲ ਖੇਡੋ, ਮਜ਼ੇ ਕਰੋ। ਤੁਹਾਡਾ ਨੰਬਰ ਸਿਰਫ਼ ਸਾਈਨ ਇਨ ਲਈ ਵਰਤਿਆ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>ਲੋਡ ਹੋ ਰਿਹਾ ਹੈ...</translation>
    </message>
    <message>
        <source>Ludo  ·  Snake &amp; Ladder</source>
        <translation>Ludo  ·  ਸੱਪ-ਪੌੜੀ</translation>
    </message>
</context>
<context>
    <name>LudoArt</name>
    <message>
        <source>LEFT</source>
        <translation>ਛੱਡਿਆ</translation>
    </message>
</context>
<context>
    <name>LudoOffline_PlayUI</name>
    <message>
        <source>☰ Menu</source>
        <translation>☰ ਮੀਨੂ</translation>
    </message>
    <message>
        <source>🔊</source>
        <translation>🔊</translation>
    </message>
    <message>
        <source>🔇</source>
        <translation>🔇</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ਸ਼ੇਅਰ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>ਮੀਨੂ</translation>
    </message>
    <message>
        <source>Remove a player</source>
        <translation>ਖਿਡਾਰੀ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Leave game</source>
        <translation>ਗੇਮ ਛੱਡੋ</translation>
    </message>
    <message>
        <source>Back to the game</source>
        <translation>ਗੇਮ &apos;ਤੇ ਵਾਪਸ ਜਾਓ</translation>
    </message>
    <message>
        <source>Who is leaving?</source>
        <translation>ਕੌਣ ਜਾ ਰਿਹਾ ਹੈ?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Remove player?</source>
        <translation>ਖਿਡਾਰੀ ਹਟਾਉਣਾ ਹੈ?</translation>
    </message>
    <message>
        <source>Yes, remove</source>
        <translation>ਹਾਂ, ਹਟਾਓ</translation>
    </message>
    <message>
        <source>No</source>
        <translation>ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Leave this game?</source>
        <translation>ਇਹ ਗੇਮ ਛੱਡਣੀ ਹੈ?</translation>
    </message>
    <message>
        <source>The game is not saved.</source>
        <translation>ਗੇਮ ਸੇਵ ਨਹੀਂ ਹੋਵੇਗੀ।</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>ਛੱਡੋ</translation>
    </message>
    <message>
        <source>Keep playing</source>
        <translation>ਖੇਡਦੇ ਰਹੋ</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>ਨਤੀਜੇ</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>%1&apos;s turn</source>
        <translation>%1 ਦੀ ਵਾਰੀ</translation>
    </message>
    <message>
        <source>this player</source>
        <translation>ਇਹ ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>Take %1 out of the game? This cannot be undone.</source>
        <translation>%1 ਨੂੰ ਗੇਮ ਤੋਂ ਹਟਾਉਣਾ ਹੈ? ਇਹ ਵਾਪਸ ਨਹੀਂ ਹੋਵੇਗਾ।</translation>
    </message>
    <message>
        <source>%1: tap the dice</source>
        <translation>%1: ਪਾਸੇ &apos;ਤੇ ਟੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>%1: tap a pawn</source>
        <translation>%1: ਗੋਟੀ &apos;ਤੇ ਟੈਪ ਕਰੋ</translation>
    </message>
    <message>
        <source>Game over</source>
        <translation>ਗੇਮ ਖ਼ਤਮ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ਲਾਲ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ਨੀਲਾ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ਹਰਾ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>ਪੀਲਾ</translation>
    </message>
</context>
<context>
    <name>LudoOffline_PlayerCell</name>
    <message>
        <source>YOUR TURN</source>
        <translation>ਤੁਹਾਡੀ ਵਾਰੀ</translation>
    </message>
</context>
<context>
    <name>Ludo_MatchMaking</name>
    <message>
        <source>Ludo Online</source>
        <translation>Ludo ਔਨਲਾਈਨ</translation>
    </message>
    <message>
        <source>Game starting in</source>
        <translation>ਗੇਮ ਸ਼ੁਰੂ ਹੋਵੇਗੀ</translation>
    </message>
    <message>
        <source>Leave</source>
        <translation>ਛੱਡੋ</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>ਪੂਰਾ</translation>
    </message>
    <message>
        <source>%1G</source>
        <translation>%1 ਗੋਟੀ</translation>
    </message>
    <message>
        <source>Searching for players...</source>
        <translation>ਖਿਡਾਰੀ ਲੱਭ ਰਹੇ ਹਾਂ...</translation>
    </message>
    <message>
        <source>POT</source>
        <translation>ਪੌਟ</translation>
    </message>
    <message>
        <source>VS</source>
        <translation>VS</translation>
    </message>
    <message>
        <source>Entry Amount: %1</source>
        <translation>ਐਂਟਰੀ ਰਕਮ: %1</translation>
    </message>
</context>
<context>
    <name>Ludo_MatchMakingPrivate</name>
    <message>
        <source>Private Table</source>
        <translation>ਪ੍ਰਾਈਵੇਟ ਟੇਬਲ</translation>
    </message>
    <message>
        <source>Play Ground Table</source>
        <translation>ਪਲੇ ਗਰਾਊਂਡ ਟੇਬਲ</translation>
    </message>
    <message>
        <source>Friends Table</source>
        <translation>ਦੋਸਤਾਂ ਦੀ ਟੇਬਲ</translation>
    </message>
    <message>
        <source>ROOM CODE</source>
        <translation>ਰੂਮ ਕੋਡ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>ਕਾਪੀ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ਸ਼ੇਅਰ</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Sound: On</source>
        <translation>ਆਵਾਜ਼: ਚਾਲੂ</translation>
    </message>
    <message>
        <source>Sound: Off</source>
        <translation>ਆਵਾਜ਼: ਬੰਦ</translation>
    </message>
    <message>
        <source>Music: On</source>
        <translation>ਸੰਗੀਤ: ਚਾਲੂ</translation>
    </message>
    <message>
        <source>Music: Off</source>
        <translation>ਸੰਗੀਤ: ਬੰਦ</translation>
    </message>
    <message>
        <source>%1  will start the game</source>
        <translation>%1  ਗੇਮ ਸ਼ੁਰੂ ਕਰਨਗੇ</translation>
    </message>
</context>
<context>
    <name>Ludo_Match_Player</name>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
</context>
<context>
    <name>Ludo_ServerEvents</name>
    <message>
        <source>Please Waiting For Other Players</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਦੂਜੇ ਖਿਡਾਰੀਆਂ ਦੀ ਉਡੀਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Wait for next round to start</source>
        <translation>ਅਗਲਾ ਰਾਊਂਡ ਸ਼ੁਰੂ ਹੋਣ ਦੀ ਉਡੀਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Table Expired! Please Join Another One</source>
        <translation>ਟੇਬਲ ਖ਼ਤਮ ਹੋ ਗਈ! ਕਿਰਪਾ ਕਰਕੇ ਕਿਸੇ ਹੋਰ ਟੇਬਲ ਨਾਲ ਜੁੜੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>You missed 5 turns, so you were taken off the table.</source>
        <translation>ਤੁਹਾਡੀਆਂ 5 ਵਾਰੀਆਂ ਖੁੰਝ ਗਈਆਂ, ਇਸ ਲਈ ਤੁਹਾਨੂੰ ਟੇਬਲ ਤੋਂ ਹਟਾ ਦਿੱਤਾ ਗਿਆ।</translation>
    </message>
    <message>
        <source>Auto Exit</source>
        <translation>ਆਟੋ ਐਗਜ਼ਿਟ</translation>
    </message>
</context>
<context>
    <name>Ludo_WinUI</name>
    <message>
        <source>Games won</source>
        <translation>ਜਿੱਤੀਆਂ ਗੇਮਾਂ</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>ਹਾਰੀਆਂ ਗੇਮਾਂ</translation>
    </message>
    <message>
        <source>Times captured</source>
        <translation>ਕਿੰਨੀ ਵਾਰ ਕੱਟਿਆ</translation>
    </message>
    <message>
        <source>Pawns captured</source>
        <translation>ਕੱਟੀਆਂ ਗੋਟੀਆਂ</translation>
    </message>
    <message>
        <source>Medals</source>
        <translation>ਮੈਡਲ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ਬਾਹਰ ਨਿਕਲੋ</translation>
    </message>
    <message>
        <source>Play Again</source>
        <translation>ਦੁਬਾਰਾ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Second Winner</source>
        <translation>ਦੂਜਾ ਜੇਤੂ</translation>
    </message>
    <message>
        <source>Third Winner</source>
        <translation>ਤੀਜਾ ਜੇਤੂ</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>ਤੁਸੀਂ ਹਾਰ ਗਏ</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>ਪੂਰਾ</translation>
    </message>
    <message>
        <source>%1G</source>
        <translation>%1 ਗੋਟੀ</translation>
    </message>
    <message>
        <source>Play Online</source>
        <translation>ਔਨਲਾਈਨ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Room Code: %1</source>
        <translation>ਰੂਮ ਕੋਡ: %1</translation>
    </message>
</context>
<context>
    <name>Ludo_WinnerRend</name>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>ਹਾਰੇ</translation>
    </message>
    <message>
        <source>Auto Exit</source>
        <translation>ਆਟੋ ਐਗਜ਼ਿਟ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ਛੱਡਿਆ</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>ਜਿੱਤੇ</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Ludo &amp; Snakes</source>
        <translation>Ludo ਅਤੇ ਸੱਪ-ਪੌੜੀ</translation>
    </message>
</context>
<context>
    <name>ManualPayment</name>
    <message>
        <source>Pay by UPI</source>
        <translation>UPI ਨਾਲ ਭੁਗਤਾਨ ਕਰੋ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>ਕਾਪੀ</translation>
    </message>
    <message>
        <source>After paying, enter the UTR (bank reference) number of the payment.</source>
        <translation>ਭੁਗਤਾਨ ਤੋਂ ਬਾਅਦ ਉਸ ਦਾ UTR (ਬੈਂਕ ਰੈਫ਼ਰੈਂਸ) ਨੰਬਰ ਪਾਓ।</translation>
    </message>
    <message>
        <source>UTR number</source>
        <translation>UTR ਨੰਬਰ</translation>
    </message>
    <message>
        <source>Your UPI id (optional)</source>
        <translation>ਤੁਹਾਡੀ UPI ID (ਲਾਜ਼ਮੀ ਨਹੀਂ)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Amount should greater then zero</source>
        <translation>ਰਕਮ ਸਿਫ਼ਰ ਤੋਂ ਵੱਧ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Please enter your UTR number</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣਾ UTR ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Send %1 on</source>
        <translation>%1 ਇੱਥੇ ਭੇਜੋ:</translation>
    </message>
</context>
<context>
    <name>NetworkPreLoader</name>
    <message>
        <source>Connection lost</source>
        <translation>ਕਨੈਕਸ਼ਨ ਟੁੱਟ ਗਿਆ</translation>
    </message>
    <message>
        <source>Reconnecting to the table…</source>
        <translation>ਟੇਬਲ ਨਾਲ ਮੁੜ ਜੁੜ ਰਹੇ ਹਾਂ…</translation>
    </message>
    <message>
        <source>The table waits for the network to come back…</source>
        <translation>ਟੇਬਲ ਨੈੱਟਵਰਕ ਦੇ ਵਾਪਸ ਆਉਣ ਦੀ ਉਡੀਕ ਕਰ ਰਹੀ ਹੈ…</translation>
    </message>
</context>
<context>
    <name>NotificationScreen</name>
    <message>
        <source>Notifications</source>
        <translation>ਸੂਚਨਾਵਾਂ</translation>
    </message>
    <message>
        <source>No notifications</source>
        <translation>ਕੋਈ ਸੂਚਨਾ ਨਹੀਂ</translation>
    </message>
</context>
<context>
    <name>OfflineBoardView</name>
    <message>
        <source>LEFT</source>
        <translation>ਛੱਡਿਆ</translation>
    </message>
</context>
<context>
    <name>OppProfileUI</name>
    <message>
        <source>Player Profile</source>
        <translation>ਖਿਡਾਰੀ ਦੀ ਪ੍ਰੋਫ਼ਾਈਲ</translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>Add Buddy</source>
        <translation>ਦੋਸਤ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Remove Buddy</source>
        <translation>ਦੋਸਤ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Buddy request pending</source>
        <translation>ਦੋਸਤੀ ਦੀ ਬੇਨਤੀ ਬਾਕੀ ਹੈ</translation>
    </message>
</context>
<context>
    <name>OtpBoxes</name>
    <message>
        <source>Resend OTP In %1m: %2s</source>
        <translation>OTP ਦੁਬਾਰਾ %1ਮਿੰ: %2ਸ ਵਿੱਚ</translation>
    </message>
</context>
<context>
    <name>PassNPlay</name>
    <message>
        <source>Pass and Play</source>
        <translation>ਵਾਰੀ-ਵਾਰੀ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>✕</source>
        <translation>✕</translation>
    </message>
    <message>
        <source>How many players?</source>
        <translation>ਕਿੰਨੇ ਖਿਡਾਰੀ?</translation>
    </message>
    <message>
        <source>First player&apos;s colour</source>
        <translation>ਪਹਿਲੇ ਖਿਡਾਰੀ ਦਾ ਰੰਗ</translation>
    </message>
    <message>
        <source>Names (optional)</source>
        <translation>ਨਾਮ (ਲਾਜ਼ਮੀ ਨਹੀਂ)</translation>
    </message>
    <message>
        <source>%1 player</source>
        <translation>ਖਿਡਾਰੀ %1</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ਖੇਡੋ</translation>
    </message>
</context>
<context>
    <name>PasswordFiled</name>
    <message>
        <source>Show password</source>
        <translation>ਪਾਸਵਰਡ ਦਿਖਾਓ</translation>
    </message>
</context>
<context>
    <name>PasswordForms</name>
    <message>
        <source>Mobile number (+91)</source>
        <translation>ਮੋਬਾਈਲ ਨੰਬਰ (+91)</translation>
    </message>
</context>
<context>
    <name>PlayGroundBetNow</name>
    <message>
        <source>Create a Cash Table</source>
        <translation>ਕੈਸ਼ ਟੇਬਲ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Stake per player (₹)</source>
        <translation>ਹਰ ਖਿਡਾਰੀ ਦਾ ਦਾਅ (₹)</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ਰਕਮ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ਅੱਗੇ</translation>
    </message>
    <message>
        <source>Your colour</source>
        <translation>ਤੁਹਾਡਾ ਰੰਗ</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>ਨੀਲਾ</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>ਹਰਾ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>ਲਾਲ</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>ਪੀਲਾ</translation>
    </message>
    <message>
        <source>Pawns to bring home</source>
        <translation>ਘਰ ਪਹੁੰਚਾਉਣ ਵਾਲੀਆਂ ਗੋਟੀਆਂ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>ਮੋਡ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>ਕਲਾਸਿਕ</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>ਪੌਪੂਲਰ</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>ਕੁਇਕ</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Please fill bet amount</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਦਾਅ ਦੀ ਰਕਮ ਭਰੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Choose the game</source>
        <translation>ਖੇਡ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Ludo</source>
        <translation>Ludo</translation>
    </message>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>ਸੱਪ ਅਤੇ ਪੌੜੀ</translation>
    </message>
    <message>
        <source>Cash %1</source>
        <translation>ਕੈਸ਼ %1</translation>
    </message>
    <message>
        <source>Comming Soon</source>
        <translation>ਜਲਦੀ ਆ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>ਖਿਡਾਰੀ: %1</translation>
    </message>
</context>
<context>
    <name>PlayGroundRequestUI</name>
    <message>
        <source>Join Requests</source>
        <translation>ਜੁੜਨ ਦੀਆਂ ਬੇਨਤੀਆਂ</translation>
    </message>
    <message>
        <source>No requests</source>
        <translation>ਕੋਈ ਬੇਨਤੀ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ਮਨਜ਼ੂਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>ਠੁਕਰਾਓ</translation>
    </message>
</context>
<context>
    <name>PlayGroundUI</name>
    <message>
        <source>Full</source>
        <translation>ਪੂਰਾ</translation>
    </message>
    <message>
        <source>%1 Goti</source>
        <translation>%1 ਗੋਟੀ</translation>
    </message>
    <message>
        <source>Play Ground</source>
        <translation>ਪਲੇ ਗਰਾਊਂਡ</translation>
    </message>
    <message>
        <source>No tables yet: create one!</source>
        <translation>ਅਜੇ ਕੋਈ ਟੇਬਲ ਨਹੀਂ: ਇੱਕ ਬਣਾਓ!</translation>
    </message>
    <message>
        <source>Requests</source>
        <translation>ਬੇਨਤੀਆਂ</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>ਟੇਬਲ ਬਣਾਓ</translation>
    </message>
    <message>
        <source>Ask the creator to let you join this table?</source>
        <translation>ਟੇਬਲ ਬਣਾਉਣ ਵਾਲੇ ਤੋਂ ਜੁੜਨ ਦੀ ਇਜਾਜ਼ਤ ਮੰਗਣੀ ਹੈ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>ਪੁਸ਼ਟੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>You</source>
        <translation>ਤੁਸੀਂ</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>ਜੁੜੋ</translation>
    </message>
    <message>
        <source>Your request successfully sent to admin please wait till accept</source>
        <translation>ਤੁਹਾਡੀ ਬੇਨਤੀ ਐਡਮਿਨ ਨੂੰ ਭੇਜ ਦਿੱਤੀ ਗਈ ਹੈ, ਮਨਜ਼ੂਰੀ ਤੱਕ ਉਡੀਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>ਮੀਨੂ</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ਵੀਡੀਓ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>ਵਾਲਿਟ</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>ਪ੍ਰੋਫ਼ਾਈਲ</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>ਪੈਸੇ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Withdrawals</source>
        <translation>ਕਢਵਾਈਆਂ</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ਹੀਰੇ</translation>
    </message>
    <message>
        <source>Buddy Requests</source>
        <translation>ਦੋਸਤੀ ਦੀਆਂ ਬੇਨਤੀਆਂ</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>ਸੂਚਨਾਵਾਂ</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
</context>
<context>
    <name>PlayWithFriendsUI</name>
    <message>
        <source>Play With Friends</source>
        <translation>ਦੋਸਤਾਂ ਨਾਲ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>Your Colour</source>
        <translation>ਤੁਹਾਡਾ ਰੰਗ</translation>
    </message>
    <message>
        <source>Pawns to bring home</source>
        <translation>ਘਰ ਪਹੁੰਚਾਉਣ ਵਾਲੀਆਂ ਗੋਟੀਆਂ</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>ਅੱਗੇ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>ਮੋਡ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>ਕਲਾਸਿਕ</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>ਪੌਪੂਲਰ</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>ਕੁਇਕ</translation>
    </message>
    <message>
        <source>Players: 0</source>
        <translation>ਖਿਡਾਰੀ: 0</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>ਖਿਡਾਰੀ: %1</translation>
    </message>
    <message>
        <source>Change set-up</source>
        <translation>ਸੈੱਟ-ਅੱਪ ਬਦਲੋ</translation>
    </message>
</context>
<context>
    <name>PlayWithFriendsUIHistory</name>
    <message>
        <source>Game History</source>
        <translation>ਗੇਮ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>No games yet</source>
        <translation>ਅਜੇ ਕੋਈ ਗੇਮ ਨਹੀਂ</translation>
    </message>
    <message>
        <source>Play Ground History</source>
        <translation>ਪਲੇ ਗਰਾਊਂਡ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>All Game History</source>
        <translation>ਸਾਰੀਆਂ ਗੇਮਾਂ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
</context>
<context>
    <name>PrivateMessageUI</name>
    <message>
        <source>Message</source>
        <translation>ਸੁਨੇਹਾ</translation>
    </message>
    <message>
        <source>Private messages and gifts are coming soon.</source>
        <translation>ਨਿੱਜੀ ਸੁਨੇਹੇ ਅਤੇ ਤੋਹਫ਼ੇ ਜਲਦੀ ਆ ਰਹੇ ਹਨ।</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Send to all</source>
        <translation>ਸਭ ਨੂੰ ਭੇਜੋ</translation>
    </message>
</context>
<context>
    <name>PrivateUI</name>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>ਸੱਪ-ਪੌੜੀ</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>2 Players</source>
        <translation>2 ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>4 Players</source>
        <translation>4 ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>Tokens to bring home</source>
        <translation>ਘਰ ਪਹੁੰਚਾਉਣ ਵਾਲੀਆਂ ਗੋਟੀਆਂ</translation>
    </message>
</context>
<context>
    <name>ProfileStats</name>
    <message>
        <source>Ludo</source>
        <translation>Ludo</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>ਜਿੱਤੇ</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>ਹਾਰੇ</translation>
    </message>
    <message>
        <source>Captures</source>
        <translation>ਕੱਟੀਆਂ</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>ਕੱਟੀਆਂ ਗਈਆਂ</translation>
    </message>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>ਸੱਪ-ਪੌੜੀ</translation>
    </message>
    <message>
        <source>Ladders</source>
        <translation>ਪੌੜੀਆਂ</translation>
    </message>
    <message>
        <source>Snake bites</source>
        <translation>ਸੱਪ ਨੇ ਡੰਗਿਆ</translation>
    </message>
</context>
<context>
    <name>ProfileUI</name>
    <message>
        <source>My Profile</source>
        <translation>ਮੇਰੀ ਪ੍ਰੋਫ਼ਾਈਲ</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>ਤੁਹਾਡਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>ID : </source>
        <translation>ID : </translation>
    </message>
    <message>
        <source>KYC</source>
        <translation>KYC</translation>
    </message>
    <message>
        <source>Leaderboard</source>
        <translation>ਲੀਡਰਬੋਰਡ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ਲੌਗ ਆਊਟ</translation>
    </message>
    <message>
        <source>Edit Profile</source>
        <translation>ਪ੍ਰੋਫ਼ਾਈਲ ਬਦਲੋ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>ਦੇਸ਼</translation>
    </message>
    <message>
        <source>Choose an avatar</source>
        <translation>ਅਵਤਾਰ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>ਗੈਲਰੀ</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>ਕੈਮਰਾ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Coming Soon</source>
        <translation>ਜਲਦੀ ਆ ਰਿਹਾ ਹੈ</translation>
    </message>
    <message>
        <source>Removing.</source>
        <translation>ਹਟਾ ਰਹੇ ਹਾਂ।</translation>
    </message>
    <message>
        <source>Select Profile Image</source>
        <translation>ਪ੍ਰੋਫ਼ਾਈਲ ਫ਼ੋਟੋ ਚੁਣੋ</translation>
    </message>
    <message>
        <source>No camera on this device</source>
        <translation>ਇਸ ਡਿਵਾਈਸ ਵਿੱਚ ਕੈਮਰਾ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Upload error!</source>
        <translation>ਅੱਪਲੋਡ ਨਹੀਂ ਹੋ ਸਕਿਆ!</translation>
    </message>
    <message>
        <source>Upload successfully.</source>
        <translation>ਅੱਪਲੋਡ ਹੋ ਗਿਆ।</translation>
    </message>
    <message>
        <source>Updating.</source>
        <translation>ਅੱਪਡੇਟ ਹੋ ਰਿਹਾ ਹੈ।</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sponsored video</source>
        <translation>ਸਪਾਂਸਰਡ ਵੀਡੀਓ</translation>
    </message>
    <message>
        <source>Close without reward</source>
        <translation>ਬਿਨਾਂ ਇਨਾਮ ਦੇ ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Your reward in %1 s</source>
        <translation>ਤੁਹਾਡਾ ਇਨਾਮ %1 ਸਕਿੰਟ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>ਕਾਪੀ</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>ਮਨਜ਼ੂਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>ਮਨ੍ਹਾ ਕਰੋ</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>ਪੂਰਾ</translation>
    </message>
    <message>
        <source>Room: %1</source>
        <translation>ਰੂਮ: %1</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>ਨਤੀਜਾ</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>ਦੇਖੋ</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>ਜਿੱਤ</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>ਹਾਰ</translation>
    </message>
    <message>
        <source>Screen Shot</source>
        <translation>ਸਕ੍ਰੀਨਸ਼ਾਟ</translation>
    </message>
    <message>
        <source>Started: %1</source>
        <translation>ਸ਼ੁਰੂ ਹੋਇਆ: %1</translation>
    </message>
</context>
<context>
    <name>RecentWalletHistoryCell</name>
    <message>
        <source>Credit</source>
        <translation>ਜਮ੍ਹਾਂ</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>ਬੈਲੇਂਸ</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>ਵਾਲਿਟ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ਸਥਿਤੀ</translation>
    </message>
    <message>
        <source>Pending</source>
        <translation>ਲੰਬਿਤ</translation>
    </message>
</context>
<context>
    <name>ReferUI</name>
    <message>
        <source>Refer &amp; Earn</source>
        <translation>ਰੈਫ਼ਰ ਕਰੋ ਅਤੇ ਕਮਾਓ</translation>
    </message>
    <message>
        <source>Invite your friends with your code: you both get 2000 coins for free!</source>
        <translation>ਆਪਣੇ ਕੋਡ ਨਾਲ ਦੋਸਤਾਂ ਨੂੰ ਸੱਦੋ: ਤੁਹਾਨੂੰ ਦੋਵਾਂ ਨੂੰ 2000 ਕੌਇਨ ਮੁਫ਼ਤ ਮਿਲਣਗੇ!</translation>
    </message>
    <message>
        <source>Your referral code</source>
        <translation>ਤੁਹਾਡਾ ਰੈਫ਼ਰਲ ਕੋਡ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ਸ਼ੇਅਰ</translation>
    </message>
    <message>
        <source>Telegram</source>
        <translation>Telegram</translation>
    </message>
</context>
<context>
    <name>RegisterUI</name>
    <message>
        <source>Register</source>
        <translation>ਰਜਿਸਟਰ ਕਰੋ</translation>
    </message>
    <message>
        <source>Create your account with your mobile number and e-mail.</source>
        <translation>ਆਪਣੇ ਮੋਬਾਈਲ ਨੰਬਰ ਅਤੇ ਈ-ਮੇਲ ਨਾਲ ਖਾਤਾ ਬਣਾਓ।</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>ਖਿਡਾਰੀ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Mobile number (+91)</source>
        <translation>ਮੋਬਾਈਲ ਨੰਬਰ (+91)</translation>
    </message>
    <message>
        <source>E-mail address</source>
        <translation>ਈ-ਮੇਲ ਪਤਾ</translation>
    </message>
    <message>
        <source>Referral code (optional)</source>
        <translation>ਰੈਫ਼ਰਲ ਕੋਡ (ਲਾਜ਼ਮੀ ਨਹੀਂ)</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>ਲਾਗੂ ਕਰੋ</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP ਲਓ</translation>
    </message>
    <message>
        <source>Already registered? Sign in</source>
        <translation>ਪਹਿਲਾਂ ਤੋਂ ਰਜਿਸਟਰ ਹੋ? ਸਾਈਨ ਇਨ ਕਰੋ</translation>
    </message>
    <message>
        <source>Enter the 6-digit code sent to</source>
        <translation>ਇਸ ਨੰਬਰ &apos;ਤੇ ਭੇਜਿਆ 6 ਅੰਕਾਂ ਦਾ ਕੋਡ ਪਾਓ</translation>
    </message>
    <message>
        <source>Wrong number?</source>
        <translation>ਗ਼ਲਤ ਨੰਬਰ?</translation>
    </message>
    <message>
        <source>Resend OTP</source>
        <translation>OTP ਦੁਬਾਰਾ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Please Validate Referral Code</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਰੈਫ਼ਰਲ ਕੋਡ ਜਾਂਚੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Please Enter Mobile Number</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਮੋਬਾਈਲ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਾਰੀ ਜਾਣਕਾਰੀ ਭਰੋ</translation>
    </message>
</context>
<context>
    <name>RemoveUserCell</name>
    <message>
        <source>(no name)</source>
        <translation>(ਕੋਈ ਨਾਮ ਨਹੀਂ)</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>ਹਟਾ ਦਿੱਤਾ</translation>
    </message>
</context>
<context>
    <name>ResultsParts</name>
    <message>
        <source>Sound: On</source>
        <translation>ਆਵਾਜ਼: ਚਾਲੂ</translation>
    </message>
    <message>
        <source>Sound: Off</source>
        <translation>ਆਵਾਜ਼: ਬੰਦ</translation>
    </message>
    <message>
        <source>RESULTS</source>
        <translation>ਨਤੀਜੇ</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>ਸ਼ੇਅਰ</translation>
    </message>
</context>
<context>
    <name>RulesScript</name>
    <message>
        <source>The aim</source>
        <translation>ਟੀਚਾ</translation>
    </message>
    <message>
        <source>Bring your pawns from your base, once round the board and up your home column to the centre. The first player with every pawn home wins.</source>
        <translation>ਆਪਣੀਆਂ ਗੋਟੀਆਂ ਨੂੰ ਘਰ ਤੋਂ ਕੱਢ ਕੇ ਪੂਰੇ ਬੋਰਡ ਦਾ ਇੱਕ ਚੱਕਰ ਲਗਵਾਓ ਅਤੇ ਆਪਣੇ ਰਸਤੇ ਰਾਹੀਂ ਵਿਚਕਾਰ ਤੱਕ ਪਹੁੰਚਾਓ। ਜਿਸ ਦੀਆਂ ਸਾਰੀਆਂ ਗੋਟੀਆਂ ਪਹਿਲਾਂ ਪਹੁੰਚਣ, ਉਹੀ ਜਿੱਤਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Leaving the base</source>
        <translation>ਘਰ ਤੋਂ ਨਿਕਲਣਾ</translation>
    </message>
    <message>
        <source>A pawn leaves its base only on a six. A six also gives you another roll.</source>
        <translation>ਗੋਟੀ ਸਿਰਫ਼ ਛੇ ਆਉਣ &apos;ਤੇ ਘਰ ਤੋਂ ਨਿਕਲਦੀ ਹੈ। ਛੇ ਆਉਣ &apos;ਤੇ ਇੱਕ ਵਾਰ ਹੋਰ ਪਾਸਾ ਸੁੱਟਣ ਨੂੰ ਮਿਲਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>ਚੱਲਣਾ</translation>
    </message>
    <message>
        <source>Tap the dice, then tap the pawn to move. Pawns move clockwise by the number rolled; a pawn enters the centre only by an exact roll.</source>
        <translation>ਪਾਸੇ &apos;ਤੇ ਟੈਪ ਕਰੋ, ਫਿਰ ਚਲਾਉਣ ਵਾਲੀ ਗੋਟੀ &apos;ਤੇ। ਗੋਟੀਆਂ ਪਾਸੇ ਦੇ ਅੰਕ ਜਿੰਨੀਆਂ ਘੜੀ ਦੀ ਦਿਸ਼ਾ ਵਿੱਚ ਚੱਲਦੀਆਂ ਹਨ; ਵਿਚਕਾਰ ਗੋਟੀ ਸਿਰਫ਼ ਪੂਰਾ ਅੰਕ ਆਉਣ &apos;ਤੇ ਪਹੁੰਚਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Capturing</source>
        <translation>ਕੱਟਣਾ</translation>
    </message>
    <message>
        <source>Land on an opponent&apos;s pawn to send it back to its base, and roll again. Pawns on the starred safe cells cannot be captured.</source>
        <translation>ਵਿਰੋਧੀ ਦੀ ਗੋਟੀ &apos;ਤੇ ਪਹੁੰਚ ਕੇ ਉਸ ਨੂੰ ਉਸ ਦੇ ਘਰ ਵਾਪਸ ਭੇਜੋ ਅਤੇ ਦੁਬਾਰਾ ਪਾਸਾ ਸੁੱਟੋ। ਤਾਰੇ ਵਾਲੇ ਸੁਰੱਖਿਅਤ ਖਾਨਿਆਂ &apos;ਤੇ ਗੋਟੀ ਨਹੀਂ ਕੱਟਦੀ।</translation>
    </message>
    <message>
        <source>Time and lives</source>
        <translation>ਸਮਾਂ ਅਤੇ ਜਾਨਾਂ</translation>
    </message>
    <message>
        <source>Each turn has a timer. A turn that runs out costs a life; a player who loses all five lives leaves the match.</source>
        <translation>ਹਰ ਵਾਰੀ ਦਾ ਸਮਾਂ ਤੈਅ ਹੈ। ਸਮਾਂ ਖ਼ਤਮ ਹੋਣ &apos;ਤੇ ਇੱਕ ਜਾਨ ਜਾਂਦੀ ਹੈ; ਪੰਜੇ ਜਾਨਾਂ ਗੁਆਉਣ ਵਾਲਾ ਖਿਡਾਰੀ ਮੈਚ ਤੋਂ ਬਾਹਰ ਹੋ ਜਾਂਦਾ ਹੈ।</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>ਕਿਵੇਂ ਖੇਡੀਏ</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>ਪਿੱਛੇ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>ਅੱਗੇ</translation>
    </message>
</context>
<context>
    <name>SettingUI</name>
    <message>
        <source>Settings</source>
        <translation>ਸੈਟਿੰਗਾਂ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ਚਾਲੂ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>ਆਵਾਜ਼</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ਸੰਗੀਤ</translation>
    </message>
    <message>
        <source>Vibration</source>
        <translation>ਵਾਈਬ੍ਰੇਸ਼ਨ</translation>
    </message>
    <message>
        <source>Find us on</source>
        <translation>ਸਾਨੂੰ ਇੱਥੇ ਲੱਭੋ</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Instagram</source>
        <translation>Instagram</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>YouTube</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>How to play</source>
        <translation>ਕਿਵੇਂ ਖੇਡੀਏ</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>ਸੰਪਰਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>ਖਾਤਾ ਹਟਾਓ</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ਲੌਗ ਆਊਟ</translation>
    </message>
    <message>
        <source>To delete your account and its data, write to us from Contact us. Your balance and history will be removed for good.</source>
        <translation>ਆਪਣਾ ਖਾਤਾ ਅਤੇ ਉਸ ਦਾ ਡਾਟਾ ਹਟਾਉਣ ਲਈ &quot;ਸੰਪਰਕ ਕਰੋ&quot; ਤੋਂ ਸਾਨੂੰ ਲਿਖੋ। ਤੁਹਾਡਾ ਬੈਲੇਂਸ ਅਤੇ ਇਤਿਹਾਸ ਹਮੇਸ਼ਾ ਲਈ ਹਟ ਜਾਵੇਗਾ।</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>ਬਾਅਦ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ਠੀਕ ਹੈ</translation>
    </message>
    <message>
        <source>Version : %1</source>
        <translation>ਵਰਜ਼ਨ : %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>ਭਾਸ਼ਾ</translation>
    </message>
</context>
<context>
    <name>ShareSheet</name>
    <message>
        <source>Share text copied to the clipboard</source>
        <translation>ਸਾਂਝਾ ਕਰਨ ਵਾਲਾ ਟੈਕਸਟ ਕਲਿੱਪਬੋਰਡ ਉੱਤੇ ਕਾਪੀ ਹੋ ਗਿਆ</translation>
    </message>
    <message>
        <source>Share text copied to the clipboard; the picture is in the %1 folder of your home folder</source>
        <translation>ਸਾਂਝਾ ਕਰਨ ਵਾਲਾ ਟੈਕਸਟ ਕਲਿੱਪਬੋਰਡ ਉੱਤੇ ਕਾਪੀ ਹੋ ਗਿਆ; ਤਸਵੀਰ ਤੁਹਾਡੇ ਹੋਮ ਫੋਲਡਰ ਦੇ %1 ਫੋਲਡਰ ਵਿੱਚ ਹੈ</translation>
    </message>
</context>
<context>
    <name>SigninUI</name>
    <message>
        <source>Sign in</source>
        <translation>ਸਾਈਨ ਇਨ</translation>
    </message>
    <message>
        <source>Enter your 10-digit mobile number. We will send you a one-time code.</source>
        <translation>ਆਪਣਾ 10 ਅੰਕਾਂ ਦਾ ਮੋਬਾਈਲ ਨੰਬਰ ਪਾਓ। ਅਸੀਂ ਤੁਹਾਨੂੰ ਇੱਕ OTP ਭੇਜਾਂਗੇ।</translation>
    </message>
    <message>
        <source>Mobile number</source>
        <translation>ਮੋਬਾਈਲ ਨੰਬਰ</translation>
    </message>
    <message>
        <source>Get OTP</source>
        <translation>OTP ਲਓ</translation>
    </message>
    <message>
        <source>Enter the 6-digit code sent to</source>
        <translation>ਇਸ ਨੰਬਰ &apos;ਤੇ ਭੇਜਿਆ 6 ਅੰਕਾਂ ਦਾ ਕੋਡ ਪਾਓ</translation>
    </message>
    <message>
        <source>Wrong number?</source>
        <translation>ਗ਼ਲਤ ਨੰਬਰ?</translation>
    </message>
    <message>
        <source>Resend OTP</source>
        <translation>OTP ਦੁਬਾਰਾ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>ਪੁਸ਼ਟੀ ਕਰੋ</translation>
    </message>
    <message>
        <source>Player name</source>
        <translation>ਖਿਡਾਰੀ ਦਾ ਨਾਮ</translation>
    </message>
    <message>
        <source>Have a referral code? (optional)</source>
        <translation>ਰੈਫ਼ਰਲ ਕੋਡ ਹੈ? (ਲਾਜ਼ਮੀ ਨਹੀਂ)</translation>
    </message>
    <message>
        <source>Referral code</source>
        <translation>ਰੈਫ਼ਰਲ ਕੋਡ</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>ਲਾਗੂ ਕਰੋ</translation>
    </message>
    <message>
        <source>Let&apos;s Play</source>
        <translation>ਚਲੋ ਖੇਡੀਏ</translation>
    </message>
    <message>
        <source>Please Enter Mobile Number</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਮੋਬਾਈਲ ਨੰਬਰ ਪਾਓ</translation>
    </message>
    <message>
        <source>Please Fill All Fields</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਾਰੀ ਜਾਣਕਾਰੀ ਭਰੋ</translation>
    </message>
    <message>
        <source>Welcome! Choose the name other players will see.</source>
        <translation>ਜੀ ਆਇਆਂ ਨੂੰ! ਉਹ ਨਾਮ ਚੁਣੋ ਜੋ ਹੋਰ ਖਿਡਾਰੀ ਦੇਖਣਗੇ।</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_MatchMakingPrivate</name>
    <message>
        <source>Snake &amp; Ladder</source>
        <translation>ਸੱਪ-ਪੌੜੀ</translation>
    </message>
    <message>
        <source>Entry Amount: %1</source>
        <translation>ਐਂਟਰੀ ਰਕਮ: %1</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_PlayUI</name>
    <message>
        <source>Time Out! You lost a life</source>
        <translation>ਸਮਾਂ ਖ਼ਤਮ! ਤੁਹਾਡੀ ਇੱਕ ਜਾਨ ਗਈ</translation>
    </message>
    <message>
        <source>WATCHING</source>
        <translation>ਦੇਖ ਰਹੇ ਹੋ</translation>
    </message>
    <message>
        <source>Your Turn</source>
        <translation>ਤੁਹਾਡੀ ਵਾਰੀ</translation>
    </message>
    <message>
        <source>Waiting for other players</source>
        <translation>ਦੂਜੇ ਖਿਡਾਰੀਆਂ ਦੀ ਉਡੀਕ</translation>
    </message>
    <message>
        <source>Game starting in %1 second</source>
        <translation>ਗੇਮ %1 ਸਕਿੰਟ ਵਿੱਚ ਸ਼ੁਰੂ ਹੋਵੇਗੀ</translation>
    </message>
    <message>
        <source>Private code coppied</source>
        <translation>ਪ੍ਰਾਈਵੇਟ ਕੋਡ ਕਾਪੀ ਹੋ ਗਿਆ</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_SPlayer</name>
    <message>
        <source>AUTO</source>
        <translation>ਆਟੋ</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_ServerEvents</name>
    <message>
        <source>Wait for next round to start</source>
        <translation>ਅਗਲਾ ਰਾਊਂਡ ਸ਼ੁਰੂ ਹੋਣ ਦੀ ਉਡੀਕ ਕਰੋ</translation>
    </message>
    <message>
        <source>Table Expired! Please Join Another One</source>
        <translation>ਟੇਬਲ ਖ਼ਤਮ ਹੋ ਗਈ! ਕਿਰਪਾ ਕਰਕੇ ਕਿਸੇ ਹੋਰ ਟੇਬਲ ਨਾਲ ਜੁੜੋ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_WinUI</name>
    <message>
        <source>Games won</source>
        <translation>ਜਿੱਤੀਆਂ ਗੇਮਾਂ</translation>
    </message>
    <message>
        <source>Games lost</source>
        <translation>ਹਾਰੀਆਂ ਗੇਮਾਂ</translation>
    </message>
    <message>
        <source>Ladders climbed</source>
        <translation>ਚੜ੍ਹੀਆਂ ਪੌੜੀਆਂ</translation>
    </message>
    <message>
        <source>Snake bites</source>
        <translation>ਸੱਪ ਨੇ ਡੰਗਿਆ</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>ਬਾਹਰ ਨਿਕਲੋ</translation>
    </message>
    <message>
        <source>Room Code: %1</source>
        <translation>ਰੂਮ ਕੋਡ: %1</translation>
    </message>
    <message>
        <source>You Won</source>
        <translation>ਤੁਸੀਂ ਜਿੱਤ ਗਏ</translation>
    </message>
    <message>
        <source>You Lost</source>
        <translation>ਤੁਸੀਂ ਹਾਰ ਗਏ</translation>
    </message>
</context>
<context>
    <name>SnakeLadder_WinnerRend</name>
    <message>
        <source>ID: %1</source>
        <translation>ID: %1</translation>
    </message>
    <message>
        <source>Auto Exit</source>
        <translation>ਆਟੋ ਐਗਜ਼ਿਟ</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>ਛੱਡਿਆ</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>ਹਾਰੇ</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Example settings: playing on the server at %1</source>
        <translation>ਉਦਾਹਰਨ ਸੈਟਿੰਗਾਂ: %1 ਵਾਲੇ ਸਰਵਰ &apos;ਤੇ ਖੇਡ ਰਹੇ ਹੋ</translation>
    </message>
</context>
<context>
    <name>StoreUI</name>
    <message>
        <source>Store</source>
        <translation>ਸਟੋਰ</translation>
    </message>
    <message>
        <source>Coins</source>
        <translation>ਕੌਇਨ</translation>
    </message>
    <message>
        <source>Diamonds</source>
        <translation>ਡਾਇਮੰਡ</translation>
    </message>
    <message>
        <source>Free Coins</source>
        <translation>ਮੁਫ਼ਤ ਕੌਇਨ</translation>
    </message>
    <message>
        <source>Watch a short video and get %1 coins for free.</source>
        <translation>ਇੱਕ ਛੋਟਾ ਵੀਡੀਓ ਦੇਖੋ ਅਤੇ %1 ਕੌਇਨ ਮੁਫ਼ਤ ਲਓ।</translation>
    </message>
    <message>
        <source>Free Diamonds</source>
        <translation>ਮੁਫ਼ਤ ਡਾਇਮੰਡ</translation>
    </message>
    <message>
        <source>Watch a short video and get %1 diamonds for free.</source>
        <translation>ਇੱਕ ਛੋਟਾ ਵੀਡੀਓ ਦੇਖੋ ਅਤੇ %1 ਡਾਇਮੰਡ ਮੁਫ਼ਤ ਲਓ।</translation>
    </message>
    <message>
        <source>Watch Video</source>
        <translation>ਵੀਡੀਓ ਦੇਖੋ</translation>
    </message>
</context>
<context>
    <name>StreamVideo</name>
    <message>
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
</context>
<context>
    <name>SupportPopup</name>
    <message>
        <source>Support</source>
        <translation>ਸਹਾਇਤਾ</translation>
    </message>
    <message>
        <source>What is it about?</source>
        <translation>ਕਿਸ ਬਾਰੇ ਹੈ?</translation>
    </message>
    <message>
        <source>Your e-mail address</source>
        <translation>ਤੁਹਾਡਾ ਈ-ਮੇਲ ਪਤਾ</translation>
    </message>
    <message>
        <source>Tell us what happened (at least 10 characters)</source>
        <translation>ਦੱਸੋ ਕੀ ਹੋਇਆ (ਘੱਟੋ-ਘੱਟ 10 ਅੱਖਰ)</translation>
    </message>
    <message>
        <source>Submit</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>More ways to reach us</source>
        <translation>ਸਾਡੇ ਨਾਲ ਜੁੜਨ ਦੇ ਹੋਰ ਤਰੀਕੇ</translation>
    </message>
    <message>
        <source>Please enter your email id</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣੀ ਈ-ਮੇਲ ID ਪਾਓ</translation>
    </message>
    <message>
        <source>Message length should at least 10 character</source>
        <translation>ਸੁਨੇਹਾ ਘੱਟੋ-ਘੱਟ 10 ਅੱਖਰਾਂ ਦਾ ਹੋਣਾ ਚਾਹੀਦਾ ਹੈ</translation>
    </message>
    <message>
        <source>In-Game</source>
        <translation>ਗੇਮ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Advice</source>
        <translation>ਸਲਾਹ</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>ਭੁਗਤਾਨ</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>ਤਕਨੀਕੀ</translation>
    </message>
</context>
<context>
    <name>TableBackOptions</name>
    <message>
        <source>MENU</source>
        <translation>ਮੀਨੂ</translation>
    </message>
    <message>
        <source>Back to Lobby</source>
        <translation>ਲੌਬੀ ਵਿੱਚ ਵਾਪਸ ਜਾਓ</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>ਚਾਲੂ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>ਬੰਦ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>ਬੰਦ ਕਰੋ</translation>
    </message>
</context>
<context>
    <name>TableSideControls</name>
    <message>
        <source>Chat</source>
        <translation>ਚੈਟ</translation>
    </message>
</context>
<context>
    <name>TransferToFriends</name>
    <message>
        <source>Transfer to a Friend</source>
        <translation>ਦੋਸਤ ਨੂੰ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Winnings you can send: %1</source>
        <translation>ਤੁਸੀਂ ਇੰਨੀ ਜਿੱਤ ਭੇਜ ਸਕਦੇ ਹੋ: %1</translation>
    </message>
    <message>
        <source>Friend&apos;s player ID</source>
        <translation>ਦੋਸਤ ਦੀ ਪਲੇਅਰ ID</translation>
    </message>
    <message>
        <source>Player ID</source>
        <translation>ਪਲੇਅਰ ID</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ਰਕਮ</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Please Enter Valid ID</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ID ਪਾਓ</translation>
    </message>
    <message>
        <source>Please Add Valid Amount</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਸਹੀ ਰਕਮ ਪਾਓ</translation>
    </message>
    <message>
        <source>You don&apos;t have enough winning cash to transfer</source>
        <translation>ਭੇਜਣ ਲਈ ਤੁਹਾਡੇ ਕੋਲ ਕਾਫ਼ੀ ਜਿੱਤਿਆ ਕੈਸ਼ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
</context>
<context>
    <name>UPIPayment</name>
    <message>
        <source>Internal Error, Please Try After Some Time!</source>
        <translation>ਅੰਦਰੂਨੀ ਗੜਬੜ, ਕਿਰਪਾ ਕਰਕੇ ਕੁਝ ਦੇਰ ਬਾਅਦ ਕੋਸ਼ਿਸ਼ ਕਰੋ!</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>UPI payment apps are on your phone. Please add money from the phone app.</source>
        <translation>UPI ਪੇਮੈਂਟ ਐਪ ਤੁਹਾਡੇ ਫ਼ੋਨ ਵਿੱਚ ਹਨ। ਕਿਰਪਾ ਕਰਕੇ ਫ਼ੋਨ ਐਪ ਤੋਂ ਪੈਸੇ ਜੋੜੋ।</translation>
    </message>
    <message>
        <source>No payment was made</source>
        <translation>ਕੋਈ ਭੁਗਤਾਨ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
</context>
<context>
    <name>UPIidCell</name>
    <message>
        <source>Remove</source>
        <translation>ਹਟਾਓ</translation>
    </message>
</context>
<context>
    <name>Ui</name>
    <message>
        <source>Waiting for the connection…</source>
        <translation>ਕਨੈਕਸ਼ਨ ਦੀ ਉਡੀਕ ਹੈ…</translation>
    </message>
</context>
<context>
    <name>VideoUI</name>
    <message>
        <source>Videos</source>
        <translation>ਵੀਡੀਓ</translation>
    </message>
    <message>
        <source>No videos yet</source>
        <translation>ਅਜੇ ਕੋਈ ਵੀਡੀਓ ਨਹੀਂ</translation>
    </message>
</context>
<context>
    <name>WagerUI</name>
    <message>
        <source>Play Online</source>
        <translation>ਔਨਲਾਈਨ ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Entry Fee</source>
        <translation>ਐਂਟਰੀ ਫ਼ੀਸ</translation>
    </message>
    <message>
        <source>Win</source>
        <translation>ਜਿੱਤ</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>ਖਿਡਾਰੀ</translation>
    </message>
    <message>
        <source>Your Colour</source>
        <translation>ਤੁਹਾਡਾ ਰੰਗ</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>ਮੋਡ</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>ਕਲਾਸਿਕ</translation>
    </message>
    <message>
        <source>Popular</source>
        <translation>ਪੌਪੂਲਰ</translation>
    </message>
    <message>
        <source>Quick</source>
        <translation>ਕੁਇਕ</translation>
    </message>
    <message>
        <source>Players: 0</source>
        <translation>ਖਿਡਾਰੀ: 0</translation>
    </message>
    <message>
        <source>PLAY</source>
        <translation>ਖੇਡੋ</translation>
    </message>
    <message>
        <source>Balance:</source>
        <translation>ਬੈਲੇਂਸ:</translation>
    </message>
    <message>
        <source>chips,</source>
        <translation>ਚਿਪਸ,</translation>
    </message>
    <message>
        <source>diamonds</source>
        <translation>ਡਾਇਮੰਡ</translation>
    </message>
    <message>
        <source>Not enough chips for a higher entry fee</source>
        <translation>ਵੱਧ ਐਂਟਰੀ ਫ਼ੀਸ ਲਈ ਕਾਫ਼ੀ ਚਿਪਸ ਨਹੀਂ ਹਨ</translation>
    </message>
    <message>
        <source>Players: %1</source>
        <translation>ਖਿਡਾਰੀ: %1</translation>
    </message>
</context>
<context>
    <name>Wallet</name>
    <message>
        <source>No answer from the server yet. Please try again.</source>
        <translation>ਸਰਵਰ ਤੋਂ ਅਜੇ ਤੱਕ ਕੋਈ ਜਵਾਬ ਨਹੀਂ ਆਇਆ। ਕਿਰਪਾ ਕਰਕੇ ਦੁਬਾਰਾ ਕੋਸ਼ਿਸ਼ ਕਰੋ।</translation>
    </message>
</context>
<context>
    <name>WalletCommon</name>
    <message>
        <source>Please enter withdrawal amount</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਕਢਵਾਉਣ ਦੀ ਰਕਮ ਪਾਓ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
    <message>
        <source>Please enter the amount in whole rupees</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਰਕਮ ਪੂਰੇ ਰੁਪਇਆਂ ਵਿੱਚ ਪਾਓ</translation>
    </message>
    <message>
        <source>You don&apos;t have enough cash to withdraw</source>
        <translation>ਕਢਵਾਉਣ ਲਈ ਤੁਹਾਡੇ ਕੋਲ ਕਾਫ਼ੀ ਕੈਸ਼ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Amount should greater then ₹1</source>
        <translation>ਰਕਮ ₹1 ਤੋਂ ਵੱਧ ਹੋਣੀ ਚਾਹੀਦੀ ਹੈ</translation>
    </message>
</context>
<context>
    <name>WalletHistory</name>
    <message>
        <source>Deposit History</source>
        <translation>ਜਮ੍ਹਾਂ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>No deposits yet</source>
        <translation>ਅਜੇ ਕੁਝ ਜਮ੍ਹਾਂ ਨਹੀਂ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>ਪੈਸੇ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Buy Diamonds</source>
        <translation>ਹੀਰੇ ਖਰੀਦੋ</translation>
    </message>
</context>
<context>
    <name>WalletUI</name>
    <message>
        <source>Wallet</source>
        <translation>ਵਾਲਿਟ</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>ਕੁੱਲ ਕੈਸ਼</translation>
    </message>
    <message>
        <source>Deposited</source>
        <translation>ਜਮ੍ਹਾਂ ਕੀਤਾ</translation>
    </message>
    <message>
        <source>Withdrawable</source>
        <translation>ਕਢਵਾ ਸਕਦੇ ਹੋ</translation>
    </message>
    <message>
        <source>Add Money</source>
        <translation>ਪੈਸੇ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>ਕਢਵਾਓ</translation>
    </message>
    <message>
        <source>Transfer to a Friend</source>
        <translation>ਦੋਸਤ ਨੂੰ ਭੇਜੋ</translation>
    </message>
    <message>
        <source>Deposit history</source>
        <translation>ਜਮ੍ਹਾਂ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Withdrawal history</source>
        <translation>ਕਢਵਾਉਣ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Transfer history</source>
        <translation>ਟ੍ਰਾਂਸਫ਼ਰ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
</context>
<context>
    <name>WithdrawBankDetailsScreen</name>
    <message>
        <source>Payout</source>
        <translation>ਭੁਗਤਾਨ ਖਾਤਾ</translation>
    </message>
    <message>
        <source>UPI id</source>
        <translation>UPI ID</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>ਬੈਂਕ ਖਾਤਾ</translation>
    </message>
    <message>
        <source>No UPI id linked</source>
        <translation>ਕੋਈ UPI ID ਜੁੜੀ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Link UPI id</source>
        <translation>UPI ID ਜੋੜੋ</translation>
    </message>
    <message>
        <source>name@bank</source>
        <translation>name@bank</translation>
    </message>
    <message>
        <source>Save UPI id</source>
        <translation>UPI ID ਸੇਵ ਕਰੋ</translation>
    </message>
    <message>
        <source>No bank account added</source>
        <translation>ਕੋਈ ਬੈਂਕ ਖਾਤਾ ਨਹੀਂ ਜੁੜਿਆ</translation>
    </message>
    <message>
        <source>Add bank account</source>
        <translation>ਬੈਂਕ ਖਾਤਾ ਜੋੜੋ</translation>
    </message>
    <message>
        <source>Amount in rupees</source>
        <translation>ਰਕਮ ਰੁਪਇਆਂ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Withdraw</source>
        <translation>ਕਢਵਾਓ</translation>
    </message>
    <message>
        <source>History</source>
        <translation>ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Please enter your UPI id</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣੀ UPI ID ਪਾਓ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
</context>
<context>
    <name>WithdrawCell</name>
    <message>
        <source>Exchange</source>
        <translation>ਬਦਲੋ</translation>
    </message>
</context>
<context>
    <name>WithdrawHistoryCell</name>
    <message>
        <source>Transfer</source>
        <translation>ਟ੍ਰਾਂਸਫ਼ਰ</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>ਜਾਣਕਾਰੀ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ਰੱਦ ਕਰੋ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ਰਕਮ</translation>
    </message>
</context>
<context>
    <name>WithdrawalDetails</name>
    <message>
        <source>Withdrawal</source>
        <translation>ਕਢਵਾਈ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ਰਕਮ</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ਸਥਿਤੀ</translation>
    </message>
    <message>
        <source>Withdrawal ID</source>
        <translation>ਕਢਵਾਈ ID</translation>
    </message>
    <message>
        <source>Successful On</source>
        <translation>ਸਫਲ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>Beneficiary</source>
        <translation>ਪ੍ਰਾਪਤਕਰਤਾ</translation>
    </message>
    <message>
        <source>Cancelled On</source>
        <translation>ਰੱਦ ਹੋਇਆ</translation>
    </message>
    <message>
        <source>Rejected On</source>
        <translation>ਠੁਕਰਾਇਆ ਗਿਆ</translation>
    </message>
    <message>
        <source>Expected By</source>
        <translation>ਕਦੋਂ ਤੱਕ ਮਿਲੇਗਾ</translation>
    </message>
    <message>
        <source>Withdrawal Amount Credited In Your Bank Account</source>
        <translation>ਕਢਵਾਈ ਦੀ ਰਕਮ ਤੁਹਾਡੇ ਬੈਂਕ ਖਾਤੇ ਵਿੱਚ ਜਮ੍ਹਾਂ ਹੋ ਗਈ</translation>
    </message>
    <message>
        <source>Request Undergoing Checks</source>
        <translation>ਬੇਨਤੀ ਦੀ ਜਾਂਚ ਹੋ ਰਹੀ ਹੈ</translation>
    </message>
    <message>
        <source>Request Proceed For Payment</source>
        <translation>ਬੇਨਤੀ ਭੁਗਤਾਨ ਲਈ ਅੱਗੇ ਭੇਜੀ ਗਈ</translation>
    </message>
    <message>
        <source>Withdrawal Amount Credited In Your Wallet</source>
        <translation>ਕਢਵਾਈ ਦੀ ਰਕਮ ਤੁਹਾਡੇ ਵਾਲਿਟ ਵਿੱਚ ਜਮ੍ਹਾਂ ਹੋ ਗਈ</translation>
    </message>
    <message>
        <source>Request placed</source>
        <translation>ਬੇਨਤੀ ਦਰਜ ਹੋਈ</translation>
    </message>
    <message>
        <source>Request checked</source>
        <translation>ਬੇਨਤੀ ਦੀ ਜਾਂਚ ਹੋਈ</translation>
    </message>
</context>
<context>
    <name>WithdrawalHistory</name>
    <message>
        <source>Withdrawal History</source>
        <translation>ਕਢਵਾਉਣ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>ਇੱਥੇ ਅਜੇ ਕੁਝ ਨਹੀਂ ਹੈ</translation>
    </message>
    <message>
        <source>Friend Transfer History</source>
        <translation>ਦੋਸਤਾਂ ਨੂੰ ਭੇਜੇ ਪੈਸਿਆਂ ਦਾ ਇਤਿਹਾਸ</translation>
    </message>
</context>
<context>
    <name>WithdrawalUI</name>
    <message>
        <source>Withdraw</source>
        <translation>ਕਢਵਾਓ</translation>
    </message>
    <message>
        <source>Withdrawable winnings</source>
        <translation>ਕਢਵਾਉਣ ਯੋਗ ਜਿੱਤ</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>ਰਕਮ</translation>
    </message>
    <message>
        <source>Amount in rupees</source>
        <translation>ਰਕਮ ਰੁਪਇਆਂ ਵਿੱਚ</translation>
    </message>
    <message>
        <source>Your UPI id</source>
        <translation>ਤੁਹਾਡੀ UPI ID</translation>
    </message>
    <message>
        <source>name@bank</source>
        <translation>name@bank</translation>
    </message>
    <message>
        <source>Only winnings can be withdrawn. The request is checked before it is paid.</source>
        <translation>ਸਿਰਫ਼ ਜਿੱਤ ਦੀ ਰਕਮ ਕਢਵਾਈ ਜਾਂਦੀ ਹੈ; ਭੁਗਤਾਨ ਤੋਂ ਪਹਿਲਾਂ ਜਾਂਚ ਹੁੰਦੀ ਹੈ।</translation>
    </message>
    <message>
        <source>Please enter your upi</source>
        <translation>ਕਿਰਪਾ ਕਰਕੇ ਆਪਣੀ UPI ID ਪਾਓ</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>ਸੂਚਨਾ</translation>
    </message>
</context>
</TS>
